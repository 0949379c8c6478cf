#pragma once

#include "engine/engine.hpp"
#include "fonts.hpp"
#include "mouse_fingers.hpp"
#include "sdl_canvas.hpp"

#include <map>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace vesk::platform {

struct AppOptions
{
    // Writes every touch and key that reaches the engine to the console, and says when the
    // first frame is on the screen, so that a test knows when a screenshot shows the game.
    bool traceInput = false;
    // Says so on the console each time a frame is drawn, so that frames can be counted.
    bool traceFrames = false;
};

// The game's window and its main loop: 30 frames a second on the game clock, a frame drawn
// only when something visible changed, the clock held while the window is minimised.
class App
{
  public:
    static constexpr int startWidth = 960;
    static constexpr int startHeight = 640;

    // Opens the window. Throws StartError when there is no display or no font for Chinese.
    App(const engine::Storage& storage, AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::TextMeasurer& measurer() { return *measurer_; }
    // Runs until the window is closed.
    void run(engine::Engine& engine);

  private:
    void handle(engine::Engine& engine, const SDL_Event& e);
    void deliver(engine::Engine& engine, const std::vector<engine::TouchInput>& touches);
    void suspend(engine::Engine& engine, bool suspended);
    void refit();
    void draw(engine::Engine& engine);
    engine::Point fromWindow(double x, double y) const;
    engine::Point fromNormalised(double x, double y) const;

    AppOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<FontMeasurer> measurer_;
    MouseFingers mouse_;
    std::map<long long, int> fingers_; // the device's finger ids to the engine's
    int nextFinger_ = 1001;
    int pixelWidth_ = startWidth, pixelHeight_ = startHeight;
    bool running_ = true;
    bool suspended_ = false;
    bool redraw_ = true;
    bool software_ = false; // the renderer draws into the window's surface
    bool shownFirst_ = false;
    std::string tracedScene_;
};

} // namespace vesk::platform
