/*
 * Stands in for the engine's devices so that tests need no sound, disk or screen, and steps the
 * engine by hand. The fakes keep what they are told in public members, which tests fill beforehand
 * or read afterwards. TestEngine joins them to a real engine, whose time advances only through its
 * frame calls.
 */
#pragma once

#include "engine/engine.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vesk::testing {

// A mixer that records what it is told; every sound lasts `lengthMs`.
class RecordingAudio : public engine::AudioOutput
{
  public:
    double lengthMs = 500;
    std::map<int, int> started; // channel -> number of starts
    // Handles count up from 0, and a path loaded twice gets two of them. An empty path stands for
    // a failed load.
    int load(const std::string& path) override { return path.empty() ? -1 : next_++; }
    double durationMs(int) const override { return lengthMs; }
    // Stops and volume changes leave no trace here, so tests ask the engine's Audio about those.
    void start(int channel, int, int) override { ++started[channel]; }
    void stop(int) override {}
    void setVolume(int, double) override {}
    void pauseAll(bool) override {}

  private:
    int next_ = 0;
};

// Resources and documents are separate maps: a name written as a document never shows up as a
// resource.
class MemoryStorage : public engine::Storage
{
  public:
    std::map<std::string, std::string> resources, documents;
    // Set this to make writes fail and leave the stored documents unchanged.
    bool failWrites = false;

    std::optional<std::string> readResource(const std::string& p) const override
    {
        return find(resources, p);
    }
    bool resourceExists(const std::string& p) const override { return resources.count(p) > 0; }
    // Empty, since no file lies behind an entry.
    std::string resourcePath(const std::string&) const override { return {}; }
    std::optional<std::string> readDocument(const std::string& n) const override
    {
        return find(documents, n);
    }
    bool documentExists(const std::string& n) const override { return documents.count(n) > 0; }
    bool writeDocument(const std::string& n, const std::string& c, std::string* error) override
    {
        if (failWrites) {
            if (error)
                *error = "disk full";
            return false;
        }
        documents[n] = c;
        return true;
    }
    // Goes through writeDocument, so failWrites stops copies too. A missing source returns false
    // and creates nothing.
    bool copyDocument(const std::string& from, const std::string& to, std::string* error) override
    {
        const auto c = find(documents, from);
        return c && writeDocument(to, *c, error);
    }

  private:
    // Returns a copy. An entry with empty content is still found, unlike a missing one.
    static std::optional<std::string> find(const std::map<std::string, std::string>& m, const std::string& k)
    {
        const auto it = m.find(k);
        return it == m.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

// Notes the addresses it is asked to open and opens none.
class QuietSystem : public engine::System
{
  public:
    std::vector<std::string> opened;
    std::string platformName() const override { return "test"; }
    void openAddress(const std::string& url) override { opened.push_back(url); }
    void setIdleTimer(bool) override {}
    void setStatusBarHidden(bool) override {}
};

// A canvas that lists the pictures it is asked to draw.
class RecordingCanvas : public engine::Canvas
{
  public:
    struct Drawn
    {
        std::string path;
        engine::Affine transform;
        engine::Rect local;
        double alpha = 1;
        std::optional<engine::Rect> source; // the part of a sheet
        engine::Color tint{1, 1, 1, 1};
        engine::BlendMode blend = engine::BlendMode::Normal;
        // The middle of the picture after the transform: a local rectangle at 0,0 of 10 by 20 is
        // asked for its point 5,10.
        engine::Point centre() const
        {
            return transform.apply({local.x + local.w / 2, local.y + local.h / 2});
        }
    };
    std::vector<Drawn> images;

    void drawImage(const std::string& path, const engine::Affine& t, engine::Rect local, double alpha,
                   const engine::ImageRegion* region) override
    {
        // Without a region the source stays empty, meaning the whole picture; tint and blend keep
        // their defaults.
        images.push_back({path, t, local, alpha, region ? std::optional(region->source) : std::nullopt});
    }
    void drawTintedImage(const std::string& path, const engine::Affine& t, engine::Rect local, double alpha,
                         engine::Color tint, engine::BlendMode blend) override
    {
        images.push_back({path, t, local, alpha, std::nullopt, tint, blend});
    }
    // Shapes and text are dropped, so the list holds pictures alone, in the order they were drawn.
    void fillRect(const engine::Affine&, engine::Rect, engine::Color, double) override {}
    void fillCircle(const engine::Affine&, engine::Point, double, engine::Color, double) override {}
    void drawText(const engine::Affine&, engine::Rect, const engine::TextStyle&, const std::string&,
                  double) override
    {}
};

// An engine on fake devices, for tests on the game clock.
struct TestEngine
{
    // Members are built in this order and destroyed in reverse, so the devices and the console
    // exist before the engine and outlive it. The order must stay.
    RecordingAudio audio;
    MemoryStorage storage;
    QuietSystem system;
    std::vector<std::string> console;
    // The callback captures this, so a TestEngine must not be copied or moved.
    engine::Engine engine{{audio, storage, system, nullptr, nullptr,
                           [this](const std::string& line) { console.push_back(line); }}};

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.frame();
    }
    // Runs whole frames until the time is covered, so it can overshoot: 150 ms takes five frames,
    // about 167 ms. Zero runs none.
    void waitMs(double ms)
    {
        for (double t = 0; t < ms; t += engine::Engine::frameMs)
            engine.frame();
    }
    void touch(int id, engine::Phase phase, double x, double y) { engine.touch({id, phase, {x, y}}); }
    // Uses a new canvas for each call, so the result holds one drawing pass. Drawing does not
    // advance the clock.
    std::vector<RecordingCanvas::Drawn> draw()
    {
        RecordingCanvas canvas;
        engine.draw(canvas);
        return canvas.images;
    }
    // Press and release share one touch id and are followed by a frame each, so a tap also moves
    // the clock by two frames.
    void tap(double x, double y)
    {
        touch(1, engine::Phase::Began, x, y);
        engine.frame();
        touch(1, engine::Phase::Ended, x, y);
        engine.frame();
    }
};

} // namespace vesk::testing
