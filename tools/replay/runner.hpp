#pragma once

// The headless game that vesk-replay runs a script on, shared with the other tools that drive it.
#include "game/game.hpp"
#include "platform/file_storage.hpp"
#include "platform/silent_audio.hpp"

#include <filesystem>
#include <functional>
#include "engine/engine.hpp"
#include "platform/file_storage.hpp"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vesk::replay {

namespace vesk::game {
class Game;
}
namespace vesk::platform {
class OffscreenScreen;
}

namespace vesk::replay {

// A command the script got wrong, or an expectation the game didn't meet.
struct ScriptError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Addresses are remembered for `state`, never really opened.
class ReplaySystem : public engine::System
{
  public:
    std::vector<std::string> opened;
    std::string platformName() const override { return "replay"; }
    void openAddress(const std::string& url) override { opened.push_back(url); }
    void setIdleTimer(bool) override {}
    void setStatusBarHidden(bool) override {}
};

struct ScriptError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};
// "960x640" into its two numbers; false, leaving them, when it isn't one.
bool parseSize(const std::string& text, int& width, int& height);

// A fresh folder for the saves of one run, gone when the run ends.
class TemporaryFolder
{
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Reads WxH, such as 960x640.
bool parseSize(const std::string& text, int& width, int& height);

// Writes the record a run starts from: the keys given, the rest at their initial values, beside
// the marker that keeps start-up from resetting it. Refuses an unknown key or a value that the
// record can't hold.
void save(platform::FileStorage& storage, const std::string& text);

// The game and what it runs on, made once a script's head has prepared its saves.
class World
{
  public:
    // The console's lines go to standard error unless `console` takes them.
    World(platform::FileStorage& storage, platform::SilentAudio& audio, ReplaySystem& system, int width,
          int height, std::function<void(const std::string&)> console = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Runs one command of a script; a bad one, or an expectation not met, throws ScriptError.
    void run(const std::string& line);
    game::Game& game();
    engine::Engine& engine();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
// Sees a script run: told of each command before it runs, and asked to run each of its frames,
// so that a tool can draw and time them. The plain replay only runs the frame.
class Observer
{
  public:
    virtual ~Observer() = default;
    virtual void command(const std::string&) {}
    virtual void frame(engine::Engine& engine) { engine.frame(); }
};

// Runs a script a line at a time. `save` and `size` at its head prepare what the game starts
// from; the game starts at the first other command.
class Script
{
  public:
    Script(platform::FileStorage& storage, int width, int height, Observer* observer = nullptr);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Throws ScriptError when the line is wrong or its expectation isn't met.
    void line(const std::string& text);
    // Starts the game if no command has yet.
    void start();

    // Null until the game has started; the screen is also null when there is no font.
    engine::Engine* engine();
    game::Game* game();
    platform::OffscreenScreen* screen();

  private:
    class World;
    platform::FileStorage& storage_;
    int width_, height_;
    Observer* observer_;
    bool saved_ = false;
    std::unique_ptr<World> world_;
};

} // namespace vesk::replay
