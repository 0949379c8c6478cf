// The drawing's shortcuts must leave exactly the pixels that the software renderer's own way
// leaves: particles blended straight into the screen, pictures known to need no blending.
#include "fixtures.hpp"
#include "platform/blend.hpp"
#include "platform/file_storage.hpp"
#include "platform/images.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace vesk::platform {
namespace {

struct Screen
{
    explicit Screen(Uint32 format, int w = 160, int h = 120)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format))
    {
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Screen()
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// Each screen format the game draws on, with each blend mode of its particles.
constexpr std::pair<Uint32, SDL_BlendMode> screensAndModes[] = {
    {SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND},
    {SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND},
    {SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_ADD},
    {SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_ADD}};

std::size_t bytes(const Screen& s)
{
    return static_cast<std::size_t>(s.surface->pitch) * s.surface->h;
}

bool samePixels(const Screen& a, const Screen& b)
{
    return std::memcmp(a.surface->pixels, b.surface->pixels, bytes(a)) == 0;
}

// A soft round spot with a ramp of colours, like a particle's picture, over a noisy background.
SDL_Surface* spot(std::mt19937& random)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double d = std::hypot(x - 15.5, y - 15.5) / 16;
            const auto a = static_cast<Uint32>(d >= 1 ? 0 : 255 * (1 - d));
            p[y * 32 + x] = a << 24 | (random() & 0xffffff);
        }
    return s;
}

void noise(SDL_Surface* s, std::mt19937& random)
{
    auto* p = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < s->w * s->h; ++i)
        p[i] = random();
}

// The same noise on the renderer's screen and on the one drawn directly.
void sameNoise(Screen& renderer, Screen& direct, std::mt19937& random)
{
    noise(renderer.surface, random);
    std::memcpy(direct.surface->pixels, renderer.surface->pixels, bytes(renderer));
}

TEST(BlendTest, MatchesTheRenderersCopyAtEverySizeAndPlace)
{
    for (const auto& [format, mode] : screensAndModes) {
        std::mt19937 random(7);
        Screen renderer(format), direct(format);
        sameNoise(renderer, direct, random);
        SDL_Surface* picture = spot(random);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.renderer, picture);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        ImageCache::Pixels pixels(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0));
        const SDL_Rect screen{0, 0, 160, 120};
        // Shrunk, the same size and grown; inside, across each edge and off the screen; with
        // colour and alpha from none to full.
        for (int i = 0; i < 300; ++i) {
            const int w = 4 + static_cast<int>(random() % 60), h = i % 3 ? w : 32;
            const int x = static_cast<int>(random() % 220) - 40, y = static_cast<int>(random() % 180) - 40;
            const auto r = static_cast<Uint8>(random()), g = static_cast<Uint8>(random()),
                       b = static_cast<Uint8>(random());
            const auto a = static_cast<Uint8>(i % 10 == 0 ? 255 : random());
            SDL_SetTextureColorMod(texture, r, g, b);
            SDL_SetTextureAlphaMod(texture, a);
            const SDL_Rect to{x, y, w, h};
            SDL_RenderCopy(renderer.renderer, texture, nullptr, &to);
            SDL_RenderFlush(renderer.renderer);
            // Half of them passing over the picture's wholly transparent pixels.
            const ImageCache::Pixels::Sized* stretched = pixels.at(w, h);
            ASSERT_NE(stretched, nullptr);
            ASSERT_TRUE(blendModulated(*stretched->surface, *direct.surface, x, y, screen, r, g, b, a,
                                       mode == SDL_BLENDMODE_ADD,
                                       i % 2 ? stretched->visible.data() : nullptr));
            ASSERT_TRUE(samePixels(renderer, direct))
                << SDL_GetPixelFormatName(format) << (mode == SDL_BLENDMODE_ADD ? " added" : "") << ": copy "
                << i << " of " << w << " x " << h << " at " << x << ", " << y;
        }
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(picture);
    }
}

TEST(BlendTest, TurnedMatchesTheRenderersTrianglesAtEveryTurnSizeAndPlace)
{
    for (const auto& [format, mode] : screensAndModes) {
        std::mt19937 random(11);
        Screen renderer(format), direct(format);
        sameNoise(renderer, direct, random);
        // A square picture and a wide one.
        SDL_Surface* square = spot(random);
        SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 32, 13, 32, SDL_PIXELFORMAT_ARGB8888);
        noise(wide, random);
        for (int i = 0; i < 300; ++i) {
            SDL_Surface* picture = i % 4 ? square : wide;
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.renderer, picture);
            SDL_SetTextureBlendMode(texture, mode);
            // Shrunk and grown far past the screen, squeezed, a quarter turn and any turn; inside,
            // across each edge and off the screen, under the screen's clip or a smaller one.
            const double w = 2 + static_cast<int>(random() % (i % 2 ? 60 : 300)), h = i % 3 ? w : w * 0.6;
            // Turns in line with the screen's axes are the renderer's copies, not triangles.
            const int tenths = i % 10 == 0 ? 900 * static_cast<int>(1 + 2 * (random() % 2))
                                           : static_cast<int>(1 + random() % 1799 + random() % 2 * 1800);
            const double turn = tenths / 10.0 * M_PI / 180;
            const double cx = static_cast<int>(random() % 24000) / 100.0 - 40,
                         cy = static_cast<int>(random() % 20000) / 100.0 - 40;
            const SDL_Color c{static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                              static_cast<Uint8>(random()), static_cast<Uint8>(i % 10 == 1 ? 255 : random())};
            SDL_FPoint corners[4];
            const double across[4] = {-0.5, 0.5, 0.5, -0.5}, down[4] = {-0.5, -0.5, 0.5, 0.5};
            for (int k = 0; k < 4; ++k)
                corners[k] = {
                    static_cast<float>(cx + across[k] * w * std::cos(turn) - down[k] * h * std::sin(turn)),
                    static_cast<float>(cy + across[k] * w * std::sin(turn) + down[k] * h * std::cos(turn))};
            const SDL_Vertex v[4] = {{corners[0], c, {0, 0}},
                                     {corners[1], c, {1, 0}},
                                     {corners[2], c, {1, 1}},
                                     {corners[3], c, {0, 1}}};
            static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
            const SDL_Rect clip = i % 3 ? SDL_Rect{7, 3, 140, 110} : SDL_Rect{0, 0, 160, 120};
            SDL_RenderSetClipRect(renderer.renderer, &clip);
            SDL_RenderGeometry(renderer.renderer, texture, v, 4, indices, 6);
            SDL_RenderFlush(renderer.renderer);
            ASSERT_TRUE(blendTurned(*picture, *direct.surface, corners, clip, c.r, c.g, c.b, c.a,
                                    mode == SDL_BLENDMODE_ADD));
            ASSERT_TRUE(samePixels(renderer, direct))
                << SDL_GetPixelFormatName(format) << (mode == SDL_BLENDMODE_ADD ? " added" : "") << ": quad "
                << i << " of " << w << " x " << h << " at " << cx << ", " << cy << " turned " << turn;
            SDL_DestroyTexture(texture);
        }
        SDL_FreeSurface(wide);
        SDL_FreeSurface(square);
    }
}

// Draws as large as the screen are shared out in bands of rows among several threads; where the
// bands meet, the pixels must be the renderer's still.
TEST(BlendTest, LargeDrawsMatchTheRendererAcrossTheirBands)
{
    for (const auto& [format, mode] : screensAndModes) {
        std::mt19937 random(5);
        Screen renderer(format, 960, 640), direct(format, 960, 640);
        sameNoise(renderer, direct, random);
        SDL_Surface* picture = spot(random);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.renderer, picture);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(texture, 200, 150, 90);
        SDL_SetTextureAlphaMod(texture, 170);
        ImageCache::Pixels pixels(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0));
        const SDL_Rect screen{0, 0, 960, 640};
        const bool added = mode == SDL_BLENDMODE_ADD;
        for (const SDL_Rect& to : {SDL_Rect{-30, 20, 1000, 610}, SDL_Rect{100, -50, 700, 333}}) {
            SDL_RenderCopy(renderer.renderer, texture, nullptr, &to);
            SDL_RenderFlush(renderer.renderer);
            const ImageCache::Pixels::Sized* stretched = pixels.at(to.w, to.h);
            ASSERT_NE(stretched, nullptr);
            ASSERT_TRUE(blendModulated(*stretched->surface, *direct.surface, to.x, to.y, screen, 200, 150, 90,
                                       170, added, stretched->visible.data()));
            ASSERT_TRUE(samePixels(renderer, direct))
                << SDL_GetPixelFormatName(format) << (added ? " added" : "") << ": copy " << to.w << " x "
                << to.h;
        }
        // A quad turned a fifth of a turn, far larger than its picture.
        const SDL_Color c{90, 200, 255, 140};
        const SDL_FPoint corners[4] = {
            {300.5F, -80.25F}, {990.75F, 250.5F}, {700.25F, 760.5F}, {10.5F, 420.75F}};
        const SDL_Vertex v[4] = {{corners[0], c, {0, 0}},
                                 {corners[1], c, {1, 0}},
                                 {corners[2], c, {1, 1}},
                                 {corners[3], c, {0, 1}}};
        static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderSetClipRect(renderer.renderer, &screen);
        SDL_RenderGeometry(renderer.renderer, texture, v, 4, indices, 6);
        SDL_RenderFlush(renderer.renderer);
        ASSERT_TRUE(blendTurned(*picture, *direct.surface, corners, screen, c.r, c.g, c.b, c.a, added));
        ASSERT_TRUE(samePixels(renderer, direct))
            << SDL_GetPixelFormatName(format) << (added ? " added" : "") << ": turned";
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(picture);
    }
}

TEST(BlendTest, TurnedLeavesCornersFarOffTheScreenToTheRenderer)
{
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect clip{0, 0, 8, 8};
    const float far = 1e7F, nan = std::nanf("");
    const SDL_FPoint farOff[4] = {{0, 0}, {far, 1}, {far, far}, {1, far}},
                     notANumber[4] = {{0, 0}, {nan, 1}, {4, 4}, {1, 4}};
    EXPECT_FALSE(blendTurned(*picture, *target, farOff, clip, 255, 255, 255, 255));
    EXPECT_FALSE(blendTurned(*picture, *target, notANumber, clip, 255, 255, 255, 255));
    SDL_FreeSurface(target);
    SDL_FreeSurface(picture);
}

TEST(BlendTest, RefusesFormatsItDoesNotKnow)
{
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
    const SDL_Rect clip{0, 0, 8, 8};
    EXPECT_FALSE(blendModulated(*picture, *target, 0, 0, clip, 255, 255, 255, 255));
    SDL_FreeSurface(target);
    SDL_FreeSurface(picture);
}

// What a picture's pixels say of it: a hit area's is wholly transparent and needn't be drawn,
// a picture without an alpha channel needn't be blended.
TEST(BlendTest, PicturesAreToldInvisibleOrOpaqueByTheirPixels)
{
    testing::TempFolder folder;
    const auto save = [&folder](const char* name, Uint32 format, Uint32 fill, Uint32 corner) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, format);
        SDL_FillRect(s, nullptr, fill);
        static_cast<Uint32*>(s->pixels)[63] = corner;
        std::filesystem::create_directories(folder.resources());
        IMG_SavePNG(s, (folder.resources() / name).c_str());
        SDL_FreeSurface(s);
    };
    save("clear.png", SDL_PIXELFORMAT_ARGB8888, 0x00ffffff, 0x00ffffff);
    save("faint.png", SDL_PIXELFORMAT_ARGB8888, 0x00ffffff, 0x01ffffff);
    save("solid.png", SDL_PIXELFORMAT_RGB888, 0xff8040, 0xff8040);
    FileStorage storage(folder.resources(), folder.documents());
    Screen screen(SDL_PIXELFORMAT_ARGB8888);
    ImageCache cache(screen.renderer, storage);
    engine::Console console;
    struct Case
    {
        const char* name;
        bool invisible, opaque;
    };
    for (const Case c :
         {Case{"clear.png", true, false}, Case{"faint.png", false, false}, Case{"solid.png", false, true}}) {
        const ImageCache::Picture* p = cache.get(c.name, 1, console);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->invisible, c.invisible) << c.name;
        EXPECT_EQ(p->opaque, c.opaque) << c.name;
    }
}

// A picture's pixels, kept to be blended straight into the screen, count in the cache's budget
// and go with the picture.
TEST(BlendTest, PixelsKeptForBlendingCountInTheCachesBudget)
{
    testing::TempFolder folder;
    for (const char* name : {"a.png", "b.png"})
        testing::writePicture(folder.resources() / name, 10, 10, 255, 0, 0);
    FileStorage storage(folder.resources(), folder.documents());
    Screen screen(SDL_PIXELFORMAT_ARGB8888);
    constexpr std::size_t picture = 10 * 10 * 4;
    ImageCache cache(screen.renderer, storage, 4 * picture);
    engine::Console console;
    EXPECT_EQ(cache.source("a.png", 1), nullptr) << "not drawn, not kept";
    ASSERT_NE(cache.get("a.png", 1, console), nullptr);
    ASSERT_NE(cache.source("a.png", 1), nullptr);
    EXPECT_EQ(cache.bytes(), 2 * picture);
    ASSERT_NE(cache.stretched("a.png", 1, 20, 10), nullptr);
    EXPECT_EQ(cache.bytes(), 4 * picture);
    // Over the budget, the picture drawn least recently is given up, and its pixels with it;
    // asked for as it is decoded, they are kept at once.
    ASSERT_NE(cache.get("b.png", 1, console, true), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 2 * picture);
    ASSERT_NE(cache.source("b.png", 1), nullptr);
    EXPECT_EQ(cache.bytes(), 2 * picture);
}

} // namespace
} // namespace vesk::platform
