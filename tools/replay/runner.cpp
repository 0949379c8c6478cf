/*
 * Turns script lines into touches, keys and frames on a real engine and game, and reads the
 * outcome back as JSON. World owns a Parts, which builds the screen, the engine and the game in
 * that order and hands them to a Replay; World::run passes each line to Replay::run. Time moves
 * only when a command steps frames, so a touch sent by `down` is followed by no frame until a
 * later `wait`, `tap` or `select`. What a script gets wrong, and an expectation that isn't met,
 * surface as ScriptError. save() has to run before a World exists, since start-up reads the saves.
 */
#include "runner.hpp"

#include "expect.hpp"
#include "game/data/record.hpp"
#include "game/shell/debug_overlays.hpp"
#include "platform/offscreen.hpp"
#include "platform/web/html_content.hpp"
#include "state.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace vesk::replay {

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp overwrites the X's in the buffer it is given, so the pattern must be a writable
    // string; afterwards it holds the folder's real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "vesk-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program if it left a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// Width and height are written only once everything has been checked, so a refused size leaves the
// caller's values alone. The height must end the text: 960x640x2 stops at the second x and is
// refused, as are zero and negative sizes.
bool parseSize(const std::string& text, int& width, int& height)
{
    char x = 0;
    int w = 0, h = 0;
    std::istringstream in(text);
    if (!(in >> w >> x >> h) || x != 'x' || !in.eof() || w <= 0 || h <= 0)
        return false;
    width = w;
    height = h;
    return true;
}

namespace {

// The whole word must be a number: strtod stops at the p of `12px`, so that is refused, while
// `1e3` gives 1000. `inf`, `nan` and an overflowing `1e999` parse to the end but fail the finite
// test.
double number(std::istringstream& in, const char* what)
{
    std::string word;
    if (!(in >> word))
        throw ScriptError(std::string("missing ") + what);
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v))
        throw ScriptError(std::string("bad ") + what + " '" + word + "'");
    return v;
}

// Judges the value, not the spelling: `2.0` passes as 2 and `2.5` is refused.
int whole(std::istringstream& in, const char* what)
{
    const double v = number(in, what);
    if (v != std::floor(v))
        throw ScriptError(std::string(what) + " must be a whole number");
    return static_cast<int>(v);
}

// Writes the screen as the player sees it, or says why it can't.
using ShotWriter = std::function<void(engine::Engine&, const std::string& png)>;

class Replay
{
  public:
    Replay(engine::Engine& engine, game::Game& game, ReplaySystem& system, ShotWriter shot)
        : engine_(engine), game_(game), system_(system), shot_(std::move(shot)),
          documents_([&engine](const std::string& name) {
              // The three outcomes stay apart for the expectations: no document gives null, JSON
              // gives its decoded value, and text that isn't JSON comes back as a plain string.
              const auto text = engine.storage().readDocument(name);
              if (!text)
                  return nlohmann::json(nullptr);
              const auto parsed = nlohmann::json::parse(*text, nullptr, false);
              return parsed.is_discarded() ? nlohmann::json(*text) : parsed;
          })
    {}

    // Runs each of the script's frames in place of the plain one; empty runs the plain one.
    std::function<void(engine::Engine&)> frame;

    void run(const std::string& line)
    {
        std::istringstream in(line.substr(0, line.find('#')));
        std::string command;
        if (!(in >> command))
            return;
        if (command == "wait") {
            const double ms = number(in, "time");
            if (ms < 0)
                throw ScriptError("wait takes a time of 0 or more");
            // Rounds up to whole frames. The 1e-9 absorbs division error: a wait of three frames
            // that divides to 3.0000000001 would otherwise run four. `wait 0` runs none. readSteps
            // in vesk-kills counts with the same formula, so the two must change together.
            const auto frames = static_cast<long>(std::ceil(ms / engine::Engine::frameMs - 1e-9));
            for (long i = 0; i < frames; ++i)
                step();
        } else if (command == "tap") {
            // Braces evaluate from left to right, so x is read from the line before y; function
            // arguments would give no such order.
            const engine::Point p{number(in, "x"), number(in, "y")};
            engine_.touch({tapFinger, engine::Phase::Began, p});
            // One frame passes with the finger down and another after it lifts, so the game gets
            // to run on both halves of the tap.
            step();
            engine_.touch({tapFinger, engine::Phase::Ended, p});
            step();
        } else if (command == "down" || command == "move" || command == "up") {
            const int id = whole(in, "finger");
            const engine::Point p{number(in, "x"), number(in, "y")};
            const auto phase = command == "down"   ? engine::Phase::Began
                               : command == "move" ? engine::Phase::Moved
                                                   : engine::Phase::Ended;
            // Remembers where the finger last was, because `cancel` names only the finger and has
            // to send a point with it.
            fingers_[id] = p;
            engine_.touch({id, phase, p});
            if (phase == engine::Phase::Ended)
                fingers_.erase(id);
        } else if (command == "cancel") {
            const int id = whole(in, "finger");
            engine_.touch({id, engine::Phase::Cancelled, fingers_[id]});
            fingers_.erase(id);
        } else if (command == "answer") {
            const int n = whole(in, "button");
            const auto* alert = engine_.alerts().current();
            if (!alert)
                throw ScriptError("no alert to answer");
            if (n < 0 || n > static_cast<int>(alert->buttons.size()))
                throw ScriptError("the alert has no button " + std::to_string(n));
            engine_.alerts().answer(n);
        } else if (command == "back") {
            engine_.key({engine::KeyEvent::Phase::Down, "back"});
            engine_.key({engine::KeyEvent::Phase::Up, "back"});
        } else if (command == "enter") {
            std::string scene;
            if (!(in >> scene))
                throw ScriptError("enter needs a scene name");
            // Checked here so that a mistyped name is a script error instead of reaching go().
            if (!engine_.scenes().has(scene))
                throw ScriptError("no scene named " + scene);
            engine_.scenes().go(
                scene, {engine::SceneEffect::None, 0, game::SceneParams{game_.context().liveRecord()}});
        } else if (command == "select") {
            select(whole(in, "item"));
        } else if (command == "debug") {
            game::startDebugOverlays(game_.context());
        } else if (command == "shot") {
            std::string file;
            if (!(in >> file))
                throw ScriptError("shot needs a file name");
            shot_(engine_, file);
        } else if (replay::isExpectation(command)) {
            // The rest of the line goes over unsplit, since a VALUE may contain spaces. A
            // disagreement is rethrown as ScriptError, the one type that `expect-error` accepts as
            // a refusal.
            std::string args;
            std::getline(in, args);
            try {
                replay::check(replay::state(game_.context(), system_.opened), command, args, documents_);
            } catch (const std::runtime_error& e) {
                throw ScriptError(e.what());
            }
        } else if (command == "expect-error") {
            std::string failing;
            std::getline(in >> std::ws, failing);
            if (failing.empty())
                throw ScriptError("expect-error needs a command");
            bool refused = false;
            // Runs the command through this same function, so whatever it did before failing stays
            // done: `expect-error tap 1 2 3` taps at 1, 2 and is then refused for the 3. An
            // exception of another type isn't counted as the expected failure and passes through.
            try {
                run(failing);
            } catch (const ScriptError&) {
                refused = true;
            }
            if (!refused)
                throw ScriptError("expected " + failing + " to fail");
        } else if (command == "state") {
            // The dump is a single line and endl flushes it, so a program reading through a pipe
            // can take its arrival as the sign that every earlier command is done; vesk-kills
            // relies on this.
            std::cout << replay::state(game_.context(), system_.opened).dump() << std::endl;
        } else {
            throw ScriptError("unknown command " + command);
        }
        // Leftover words are found only after the command has acted. Commands that take the rest
        // of the line leave nothing here.
        std::string extra;
        if (in >> extra)
            throw ScriptError("unexpected '" + extra + "' after " + command);
    }

  private:
    static constexpr int tapFinger = -1; // apart from the script's own fingers

    void step()
    {
        if (frame)
            frame(engine_);
        else
            engine_.frame();
    }

    void tapAt(engine::Point p)
    {
        engine_.touch({tapFinger, engine::Phase::Began, p});
        step();
        engine_.touch({tapFinger, engine::Phase::Ended, p});
        step();
    }
    // Aims at the middle of the object's bounds: x 100, y 40, width 60 and height 20 give a tap at
    // 130, 50.
    void tapOn(const engine::DisplayObject& object)
    {
        const engine::Rect r = object.contentBounds();
        tapAt({r.x + r.w / 2, r.y + r.h / 2});
    }
    // Runs frames until at least `ms` has passed, so a time that isn't a whole number of frames is
    // rounded up.
    void waitMs(double ms)
    {
        for (double t = 0; t < ms; t += engine::Engine::frameMs)
            step();
    }

    // Opens the panel if it is closed, pages rows until item n's icon is in view and taps it,
    // all by taps on the screen.
    void select(int n)
    {
        auto& panel = game_.context().itemPanelHandler;
        if (!panel.built() || !panel.record())
            throw ScriptError("select: there is no item panel");
        if (n < 1 || n > game::itemCount)
            throw ScriptError("select: no item " + std::to_string(n));
        // Scripts count items from 1 and the array from 0, so item 1 is at index 0; a zero there
        // means it isn't held.
        if (panel.record()->item[static_cast<std::size_t>(n - 1)] == 0)
            throw ScriptError("select: item " + std::to_string(n) + " isn't held");
        if (!panel.isOpen()) {
            // Tapped only while the panel is closed, and the slide is waited out before the rows
            // are looked at.
            tapOn(*panel.itemButton);
            waitMs(openSlideMs);
        }
        // Row 1 is the one in view. The limit on taps ends the loop even if paging never brings
        // the icon there; the check below then reports it.
        for (int i = 0; i < game::itemCount && panel.iconRow(n) > 1; ++i) {
            tapOn(*panel.rowChangeButton());
            waitMs(rowSlideMs);
        }
        if (!panel.isOpen() || panel.iconRow(n) != 1)
            throw ScriptError("select: item " + std::to_string(n) + "'s icon doesn't show");
        tapOn(*panel.icon(n));
        // The tap goes through the screen like a player's and may not reach the icon, so the
        // selection is read back from the panel.
        if (panel.getSelectItem() != n)
            throw ScriptError("select: the tap on item " + std::to_string(n) + "'s icon didn't reach it");
    }
    static constexpr double openSlideMs = 600; // the panel's slide takes 500
    static constexpr double rowSlideMs = 150;  // a row's takes 100

    engine::Engine& engine_;
    game::Game& game_;
    ReplaySystem& system_;
    ShotWriter shot_;
    replay::DocumentReader documents_;
    std::map<int, engine::Point> fingers_;
};

} // namespace

// Writes the record a script starts from: the keys it gives, the rest at their initial values,
// beside the marker that keeps start-up from resetting it.
void save(platform::FileStorage& storage, const std::string& text)
{
    // Parsing without exceptions gives a discarded value for bad JSON, so this one test refuses
    // both broken text and JSON that isn't an object.
    const auto given = nlohmann::json::parse(text, nullptr, false);
    if (!given.is_object())
        throw ScriptError("save takes the record as a JSON object");
    std::set<std::string_view> keys;
    for (const auto& field : game::recordFields())
        keys.insert(field.key);
    for (const auto& [key, value] : given.items())
        if (!keys.contains(key))
            throw ScriptError("save: the record has no key " + key);
    // A typo'd value would silently start from the initial one instead.
    std::vector<std::string> fellBack;
    // fellBack names the keys that took their initial value. Only those the script gave are
    // errors; a key it left out is meant to start that way.
    const game::Record record = game::recordFromJson(given, &fellBack);
    for (const auto& key : fellBack)
        if (given.contains(key))
            throw ScriptError("save: " + key + " can't be " + given.at(key).dump());
    // The marker goes first, and if it can't be written the record isn't attempted; `why` then
    // holds the reason for whichever write failed.
    std::string why;
    if (!storage.writeDocument(game::firstAccessFile, "{}", &why) ||
        !storage.writeDocument(game::recordFile, game::toJson(record).dump(), &why))
        throw ScriptError("save: " + why);
}

// The game and what it runs on, made once the script's head has prepared its saves.
struct World::Parts
{
    // Members are built in the order they are declared, not the order listed here, and each uses
    // earlier ones: the pages need the screen's measurer, the engine the pages, the game the
    // engine, and the replay both. Destruction runs the other way, so nothing outlives what it
    // refers to.
    Parts(platform::FileStorage& storage, platform::SilentAudio& audio, ReplaySystem& system, int width,
          int height, std::function<void(const std::string&)> console)
        : screen_(makeScreen(storage, width, height, noScreen_)), pages_(storage, measurer()),
          engine_(
              {audio, storage, system, measurer(), &pages_,
               console ? std::move(console) : [](const std::string& line) { std::cerr << line << '\n'; }}),
          game_(engine_), replay(engine_, game_, system, shotWriter())
    {}

    // With no font the run still goes on; only pictures can't be written.
    static std::unique_ptr<platform::OffscreenScreen> makeScreen(platform::FileStorage& storage, int width,
                                                                 int height, std::string& why)
    {
        try {
            return std::make_unique<platform::OffscreenScreen>(storage, width, height);
        } catch (const std::exception& e) {
            why = e.what();
            return nullptr;
        }
    }
    engine::TextMeasurer* measurer() const { return screen_ ? &screen_->measurer() : nullptr; }
    ShotWriter shotWriter()
    {
        // Without a screen the reason is kept and thrown only when a `shot` is asked for, so
        // scripts that take no pictures still run.
        if (!screen_)
            return
                [why = noScreen_](engine::Engine&, const std::string&) { throw ScriptError("shot: " + why); };
        // Capturing `this` holds because Parts lives on the heap behind World's pointer and is
        // never moved.
        return [this](engine::Engine& e, const std::string& png) {
            std::string why;
            if (!screen_->shot(e, png, &why))
                throw ScriptError("shot: " + why);
        };
    }

    // Must stay declared before screen_: makeScreen writes the failure's reason into it while
    // screen_ is being initialised.
    std::string noScreen_;
    std::unique_ptr<platform::OffscreenScreen> screen_;
    platform::HtmlContentFactory pages_;
    engine::Engine engine_;
    game::Game game_;

    Replay replay;
};

World::World(platform::FileStorage& storage, platform::SilentAudio& audio, ReplaySystem& system, int width,
             int height, std::function<void(const std::string&)> console)
    : parts_(std::make_unique<Parts>(storage, audio, system, width, height, std::move(console)))
{}
// Defined here, where Parts is complete, because unique_ptr needs the full type to delete it.
World::~World() = default;
void World::run(const std::string& line)
{
    parts_->replay.run(line);
}
game::Game& World::game()
{
    return parts_->game_;
}
engine::Engine& World::engine()
{
    return parts_->engine_;
}
platform::OffscreenScreen* World::screen()
{
    return parts_->screen_.get();
}
void World::onFrame(std::function<void(engine::Engine&)> frame)
{
    // Takes effect from the next frame stepped; an empty function brings the plain frame back.
    parts_->replay.frame = std::move(frame);
}

} // namespace vesk::replay
