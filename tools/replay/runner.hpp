#pragma once

// The headless game that vesk-replay runs a script on, shared with the other tools that drive it.
#include "game/game.hpp"
#include "platform/file_storage.hpp"
#include "platform/silent_audio.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vesk::platform {
class OffscreenScreen;
}

namespace vesk::replay {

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
    // The screen that `shot` draws on; null when there is no font.
    platform::OffscreenScreen* screen();
    // Runs each frame of the commands in place of the plain frame, so that a tool can draw and
    // time them; it must advance the engine once.
    void onFrame(std::function<void(engine::Engine&)> frame);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace vesk::replay
