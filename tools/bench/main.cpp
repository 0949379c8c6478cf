// vesk-bench: plays a replay script off screen, drawing every frame the window would draw, and
// prints what it measured, one figure a line as "name value".
//
// The script is played eleven times, each on a fresh documents folder:
//  - ten plain runs: the time of each change of view (the touch that asks for it, its save, the
//    new view's building and its first frame drawn), and the peak memory after the first run and
//    after the tenth;
//  - one run with the pictures given up just before each change of view, so that it draws the
//    new view from a cold cache; the same pictures are then loaded plainly, one by one, and
//    drawn once, for comparison; and the frame of each view left is drawn again, warm, to find
//    the heaviest.
#include "game/game.hpp"
#include "platform/file_storage.hpp"
#include "platform/offscreen.hpp"
#include "platform/silent_audio.hpp"
#include "runner.hpp"
#include "state.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace vesk;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The process's peak resident memory so far, in megabytes.
double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct Change
{
    long frame = 0; // the frame that shows the new view
    std::string from, to;
    double ms = 0;
};

// Draws each frame the window would draw and times each step: from the command or the frame
// before to the end of this frame's drawing, so that a touch's work is in the frame after it.
class Timing
{
  public:
    std::vector<Change> changes;
    long frames = 0;
    // Called after a frame is drawn, before the next step's clock starts.
    std::function<void(long frame, engine::Engine&)> afterFrame;

    void command() { mark_ = Clock::now(); }
    void frame(engine::Engine& engine, platform::OffscreenScreen* screen)
    {
        engine.frame();
        if (screen && engine.needsDraw())
            screen->draw(engine);
        const double ms = msSince(mark_);
        ++frames;
        if (engine.scenes().current() != last_)
            changes.push_back({frames, last_, engine.scenes().current(), ms});
        last_ = engine.scenes().current();
        if (afterFrame)
            afterFrame(frames, engine);
        mark_ = Clock::now();
    }

  private:
    Clock::time_point mark_ = Clock::now();
    std::string last_;
};

// One run of the script on a fresh documents folder. `save` and `size` at its head prepare what
// the game starts from, as in the replay; the game starts at the first other command.
class Run
{
  public:
    Run(const fs::path& resources, Timing& timing)
        : storage_(resources, documents_.path()), audio_(storage_), timing_(timing)
    {}

    // Throws with the line that failed.
    void play(const std::vector<std::string>& lines)
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            try {
                line(lines[i]);
            } catch (const std::exception& e) {
                throw std::runtime_error("line " + std::to_string(i + 1) + ": " + e.what());
            }
        }
        start();
    }
    replay::World* world() { return world_.get(); }
    platform::FileStorage& storage() { return storage_; }

  private:
    void line(const std::string& text)
    {
        std::istringstream in(text.substr(0, text.find('#')));
        std::string command;
        if (!(in >> command))
            return;
        if (command == "save" || command == "size") {
            if (world_)
                throw replay::ScriptError(command + " comes before every other command");
            std::string value;
            std::getline(in >> std::ws, value);
            if (command == "save")
                replay::save(storage_, value);
            else if (!replay::parseSize(value, width_, height_))
                throw replay::ScriptError("size takes WxH, such as 960x640");
            return;
        }
        start();
        timing_.command();
        world_->run(text);
    }
    void start()
    {
        if (world_)
            return;
        world_ = std::make_unique<replay::World>(storage_, audio_, system_, width_, height_,
                                                 [](const std::string&) {});
        world_->onFrame([this](engine::Engine& e) { timing_.frame(e, world_->screen()); });
    }

    replay::TemporaryFolder documents_;
    platform::FileStorage storage_;
    platform::SilentAudio audio_;
    replay::ReplaySystem system_;
    Timing& timing_;
    int width_ = 960, height_ = 640;
    std::unique_ptr<replay::World> world_;
};

// Loads each picture file plainly, makes it a texture and draws it once on a software renderer
// of the same size; the time taken, in milliseconds.
double plainLoad(const std::vector<std::string>& files, int width, int height)
{
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::vector<SDL_Texture*> textures;
    const auto start = Clock::now();
    for (const auto& file : files) {
        SDL_Surface* picture = IMG_Load(file.c_str());
        if (!picture)
            continue;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
        const SDL_Rect size{0, 0, picture->w, picture->h};
        SDL_FreeSurface(picture);
        SDL_RenderCopy(renderer, texture, nullptr, &size);
        textures.push_back(texture);
    }
    SDL_RenderFlush(renderer);
    const double ms = msSince(start);
    for (auto* t : textures)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return ms;
}

// The files of the pictures the player sees now, each once, as the screen would draw them.
std::vector<std::string> visibleFiles(game::Game& game, platform::OffscreenScreen& screen,
                                      const engine::Storage& storage)
{
    std::set<std::string> seen;
    std::vector<std::string> files;
    const auto state = replay::state(game.context(), {});
    for (const auto& p : state["pictures"]) {
        if (!p.contains("path") || !p["path"].is_string() || p.value("alpha", 1.0) <= 0)
            continue;
        const std::string file = screen.canvas().images().fileFor(p["path"], screen.canvas().scale());
        if (storage.resourceExists(file) && seen.insert(file).second)
            files.push_back(storage.resourcePath(file));
    }
    return files;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: vesk-bench SCRIPT [RUNS]\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "vesk-bench: cannot read " << argv[1] << '\n';
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    std::vector<std::string> lines;
    // A script's checks of missing assets are left out: a run that draws finds the pictures
    // still to be baked, which are no concern of the benchmark's.
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command, subject;
        words >> command >> subject;
        lines.push_back(command.rfind("expect", 0) == 0 && subject.rfind("missing", 0) == 0 ? "" : line);
    }
    std::error_code ec;
    const fs::path resources = platform::findResources(fs::read_symlink("/proc/self/exe", ec));

    try {
        // Plain runs: changes of view as they come, and memory.
        double slowest = 0, firstPeak = 0;
        std::string slowestWhat;
        std::vector<double> changeTimes;
        std::set<long> changeFrames; // the first run's, which every run repeats
        for (int run = 1; run <= runs; ++run) {
            Timing timing;
            Run(resources, timing).play(lines);
            for (const auto& c : timing.changes) {
                // The first frames of start-up are the launch, measured on their own.
                if (c.from.empty())
                    continue;
                changeTimes.push_back(c.ms);
                if (c.ms > slowest) {
                    slowest = c.ms;
                    slowestWhat = c.from + " -> " + c.to + " (run " + std::to_string(run) + ")";
                }
            }
            if (run == 1) {
                for (const auto& c : timing.changes)
                    if (!c.from.empty())
                        changeFrames.insert(c.frame);
                firstPeak = peakMegabytes();
                std::cout << "frames " << timing.frames << "\nchanges " << timing.changes.size() << '\n';
            }
        }
        const double lastPeak = peakMegabytes();
        std::cout << "change_slowest_ms " << slowest << "\nchange_slowest_what " << slowestWhat
                  << "\nchange_median_ms " << median(changeTimes) << "\npeak_first_mb " << firstPeak
                  << "\npeak_last_mb " << lastPeak << "\nruns " << runs << '\n';

        // The cold run: on the game clock it repeats the same frames, so the changes of view come
        // at the frames seen above, and the pictures can be given up just before each.
        Timing cold;
        Run script(resources, cold);
        double coldMs = 0, plainMs = 0, worstRatio = 0, heaviest = 0;
        std::string worstWhat, heaviestWhat;
        int measured = 0;
        cold.afterFrame = [&](long frame, engine::Engine& engine) {
            auto* world = script.world();
            auto* screen = world ? world->screen() : nullptr;
            if (!screen)
                return;
            if (changeFrames.count(frame) && !cold.changes.empty() && cold.changes.back().frame == frame) {
                const auto& c = cold.changes.back();
                const double p = plainLoad(visibleFiles(world->game(), *screen, script.storage()),
                                           screen->width(), screen->height());
                coldMs += c.ms;
                plainMs += p;
                ++measured;
                if (p > 0 && c.ms / p > worstRatio) {
                    worstRatio = c.ms / p;
                    worstWhat = c.to;
                }
            }
            if (changeFrames.count(frame + 1)) {
                // The view about to be left, drawn warm a few times: its frame's cost.
                std::vector<double> draws;
                for (int i = 0; i < 5; ++i) {
                    const auto t = Clock::now();
                    screen->draw(engine);
                    draws.push_back(msSince(t));
                }
                if (median(draws) > heaviest) {
                    heaviest = median(draws);
                    heaviestWhat = engine.scenes().current();
                }
                screen->canvas().images().clear();
            }
        };
        try {
            script.play(lines);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("cold run, ") + e.what());
        }
        std::cout << "cold_changes " << measured << "\ncold_ms " << coldMs << "\nplain_ms " << plainMs
                  << "\ncold_worst_ratio " << worstRatio << "\ncold_worst_what " << worstWhat
                  << "\nheaviest_frame_ms " << heaviest << "\nheaviest_frame_what " << heaviestWhat << '\n';
    } catch (const std::exception& e) {
        std::cerr << "vesk-bench: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
