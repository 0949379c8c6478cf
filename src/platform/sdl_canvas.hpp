#pragma once

#include "engine/canvas.hpp"
#include "engine/services.hpp"
#include "fonts.hpp"
#include "images.hpp"
#include "letterbox.hpp"

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <list>
#include <map>
#include <tuple>
#include <vector>

namespace vesk::engine {
class Engine;
}

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace vesk::platform {

// Rendered lines of text, kept as textures; the least recently drawn go first.
class TextImages
{
  public:
    struct Line
    {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    TextImages(SDL_Renderer* renderer, Fonts& fonts, std::size_t budgetBytes = std::size_t{32} << 20)
        : renderer_(renderer), fonts_(fonts), budget_(budgetBytes)
    {}
    ~TextImages();
    TextImages(const TextImages&) = delete;
    TextImages& operator=(const TextImages&) = delete;
    const Line* get(int pixelSize, bool bold, const std::string& line);

  private:
    using Key = std::tuple<int, bool, std::string>;
    struct Entry
    {
        Line line;
        std::list<Key>::iterator use;
    };
    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::map<Key, Entry> entries_;
    std::list<Key> uses_;
};

// Draws the engine's frame with an SDL renderer: content points through the letterbox into
// pixels, every shape with its full transform, clipped to the content area.
class SdlCanvas : public engine::Canvas
{
  public:
    SdlCanvas(SDL_Renderer* renderer, const engine::Storage& storage, Fonts& fonts);

    // Fits the content area to a screen of `pixelWidth` x `pixelHeight`.
    void fit(int pixelWidth, int pixelHeight);
    // Fits, clears the screen to black and clips to the content area.
    void begin(int pixelWidth, int pixelHeight, engine::Console& console);
    // Begins and draws the engine's frame, its new pictures decoded together first.
    void drawFrame(engine::Engine& engine, int pixelWidth, int pixelHeight);
    const Letterbox& letterbox() const { return box_; }
    // The scale text is measured at; follows the screen.
    const double& scale() const { return box_.scale; }

    void drawImage(const std::string& path, const engine::Affine& transform, engine::Rect local, double alpha,
                   const engine::ImageRegion* region = nullptr) override;
    void fillRect(const engine::Affine& transform, engine::Rect local, engine::Color color,
                  double alpha) override;
    void fillCircle(const engine::Affine& transform, engine::Point centre, double radius, engine::Color color,
                    double alpha) override;
    void drawTintedImage(const std::string& path, const engine::Affine& transform, engine::Rect local,
                         double alpha, engine::Color tint, engine::BlendMode blend) override;
    void drawText(const engine::Affine& transform, engine::Rect local, const engine::TextStyle& style,
                  const std::string& text, double alpha) override;
    void drawImageBytes(const std::string& key, const std::string& bytes, const engine::Affine& transform,
                        engine::Rect local, double alpha) override;
    void setClip(engine::Rect content) override;
    void clearClip() override;
    void beginParticles() override;
    void endParticles() override;

    ImageCache& images() { return images_; }
    // Whether a picture drawn so is blended straight into the screen, and so keeps its pixels:
    // a plain one, and a tinted one (a particle).
    bool blendsStraight(const engine::Affine& transform, double alpha,
                        const engine::ImageRegion* region) const
    {
        return target_ && !region && (alpha < 1 || transform.b != 0 || transform.c != 0);
    }
    bool blendsTintedStraight() const { return target_ != nullptr; }
    // The surface a software renderer draws into: particles are then blended straight into it,
    // which the renderer's own scaled, tinted copy does many times slower. Null draws all
    // through the renderer.
    void setTarget(SDL_Surface* target) { target_ = target; }

  private:
    void quad(SDL_Texture* texture, const engine::Affine& transform, engine::Rect local, engine::Rect uv,
              engine::Color color, double alpha, engine::BlendMode blend = engine::BlendMode::Normal,
              bool opaque = false);
    // Blends a tinted picture into the target as the renderer would; false when it can't.
    bool blendDirect(const std::string& path, const engine::Affine& transform, engine::Rect local,
                     engine::Color color, double alpha, engine::BlendMode blend);
    // The content area in pixels: the clip of every frame, and the bound of every other clip.
    SDL_Rect contentPixels() const;

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    ImageCache images_;
    TextImages text_;
    Letterbox box_;
    engine::Console* console_ = nullptr;
    bool clippedAway_ = false; // the clip set holds no pixel: nothing is drawn
    struct
    {
        int x = 0, y = 0, w = 0, h = 0;
    } clip_; // the renderer's clip, in pixels
    SDL_Surface* target_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    // An emitter's particles blended straight into the target, held back so that they are drawn
    // together, shared out by rows among threads, before anything else is drawn.
    struct Held
    {
        const SDL_Surface* picture;
        const RowSpan* visible; // upright ones only
        bool turned;
        SDL_FPoint at[4]; // turned: its corners
        SDL_Point place;  // upright: its top left corner
        SDL_Rect clip;
        SDL_Color color;
        bool added;
        long long pixels; // about how many it covers
    };
    void drawHeld();
    bool holding_ = false;
    std::vector<Held> held_;
};

} // namespace vesk::platform
