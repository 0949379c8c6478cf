#pragma once

#include "engine/engine.hpp"
#include "fonts.hpp"
#include "sdl_canvas.hpp"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace vesk::platform {

// The screen with no window and no video driver: the same drawing and the same text layout as
// the window, into memory. Missing pictures are reported on the drawn engine's console.
class OffscreenScreen
{
  public:
    // Throws StartError when there is no font for Chinese text.
    OffscreenScreen(const engine::Storage& storage, int pixelWidth = 960, int pixelHeight = 640);
    ~OffscreenScreen();
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    // Measures text as this screen draws it; give it to the engine.
    engine::TextMeasurer& measurer() { return *measurer_; }
    // Draws the engine's current frame and writes it as PNG; false, with the reason in
    // `error`, when it can't be written.
    bool shot(engine::Engine& engine, const std::string& png, std::string* error = nullptr);
    // Draws the engine's current frame; the pixels stay in surface().
    void draw(engine::Engine& engine);
    SDL_Surface* surface() const { return surface_; }
    SdlCanvas& canvas() { return *canvas_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<FontMeasurer> measurer_;
};

} // namespace vesk::platform
