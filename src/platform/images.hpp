#pragma once

#include "blend.hpp"
#include "engine/services.hpp"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace vesk::platform {

// Screens with at least this many pixels per content point use the "@2x" twins.
constexpr double doubleResolutionScale = 1.8;

// "img/a.png" -> "img/a@2x.png".
std::string doubleResolutionName(const std::string& path);

// Pictures decoded when first drawn and kept as textures, the least recently drawn given up
// first once the cache holds more than its budget.
class ImageCache
{
  public:
    // A picture's pixels, for blending it straight into a software screen, with its copies
    // stretched to the sizes it is drawn at.
    class Pixels
    {
      public:
        // The picture at one size, and the part of each row that isn't wholly transparent.
        struct Sized
        {
            SDL_Surface* surface = nullptr;
            std::vector<RowSpan> visible;
        };
        explicit Pixels(SDL_Surface* argb);
        ~Pixels();
        Pixels(const Pixels&) = delete;
        Pixels& operator=(const Pixels&) = delete;
        // The picture stretched to w x h pixels, as the renderer would stretch it; null when it
        // can't be made.
        const Sized* at(int w, int h);
        const SDL_Surface& source() const { return *source_.surface; }
        std::size_t bytes() const { return bytes_; }

      private:
        Sized source_;
        std::map<std::pair<int, int>, Sized> sizes_;
        std::size_t bytes_;
    };
    struct Picture
    {
        SDL_Texture* texture = nullptr;
        int width = 0; // pixels
        int height = 0;
        bool opaque = false;    // no alpha channel: drawn whole, it covers what lies beneath
        bool invisible = false; // every pixel fully transparent, as a hit area's picture is
    };

    ImageCache(SDL_Renderer* renderer, const engine::Storage& storage,
               std::size_t budgetBytes = std::size_t{64} << 20);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The picture for a path as the code names it, at a screen scale; null when it is missing
    // (reported once on the console). `withPixels`: it is about to be blended straight into the
    // screen, and decoded now, its pixels are kept at once rather than decoded again.
    const Picture* get(const std::string& path, double scale, engine::Console& console,
                       bool withPixels = false);
    // A picture from encoded bytes, decoded the first time its key is seen and then kept with
    // the others; null when the bytes are no picture (said once on the console).
    const Picture* fromBytes(const std::string& key, const std::string& bytes, engine::Console& console);
    // The pixels of a picture just drawn with get(), for blending it straight into a software
    // screen: decoded again the first time they are asked for, then kept with the picture and
    // counted in the budget. Null when the picture isn't kept or won't decode.
    const SDL_Surface* source(const std::string& path, double scale);
    // The same pixels stretched to w x h as the renderer would stretch them.
    const Pixels::Sized* stretched(const std::string& path, double scale, int w, int h);
    // The file that would be drawn for a path at a scale.
    std::string fileFor(const std::string& path, double scale) const;

    // A picture a frame is about to draw; `pixels` as for get().
    struct Wanted
    {
        std::string path;
        bool pixels = false;
    };
    // Decodes the wanted pictures that aren't kept yet together, on several threads, and keeps
    // them: the first frame of a new view would otherwise decode them one after another. Those
    // that won't decode are left to get(), which tries the plain picture and reports it.
    void prefetch(const std::vector<Wanted>& wanted, double scale);

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }
    // Gives up every picture kept, as if none had been drawn yet.
    void clear();

  private:
    struct Entry
    {
        Picture picture;
        std::size_t bytes = 0;
        std::list<std::string>::iterator use;
        std::unique_ptr<Pixels> pixels;
    };
    // A picture decoded without the renderer, as any thread may: its texture is made later.
    struct Decoded
    {
        SDL_Surface* surface = nullptr;
        SDL_Surface* argb = nullptr; // its pixels to keep, when asked for and it has transparency
        bool invisible = false;
    };
    // Reads nothing but what the constructor set, so any thread may call it.
    Decoded decodeOffThread(const std::string& bytes, bool wantPixels) const;
    // The format that SDL_CreateTextureFromSurface would give this picture's texture, or 0
    // where that is left to it.
    std::uint32_t textureFormatFor(const SDL_Surface& s) const;
    // Makes the texture of a decoded picture and frees what isn't kept.
    bool finish(Decoded d, Picture& out, std::unique_ptr<Pixels>* pixels);
    Entry* withPixels(const std::string& path, double scale);
    // An entry's pixels have grown or shrunk from `before` bytes to `after`.
    void account(Entry& e, std::size_t before, std::size_t after);
    // `pixels`, when given, receives the pixels of a picture with an alpha channel.
    bool decode(const std::string& file, Picture& out, std::unique_ptr<Pixels>* pixels = nullptr);
    bool decodeBytes(const std::string& bytes, Picture& out, std::unique_ptr<Pixels>* pixels = nullptr);
    const Picture* keep(const std::string& file, const Picture& p, std::unique_ptr<Pixels> pixels = nullptr);
    void evict();

    SDL_Renderer* renderer_;
    std::vector<std::uint32_t> textureFormats_; // the renderer's, in its order of preference
    const engine::Storage& storage_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> uses_; // most recent first
    std::unordered_set<std::string> missing_;
    mutable std::unordered_map<std::string, std::string> twins_; // path -> file at double scale
};

} // namespace vesk::platform
