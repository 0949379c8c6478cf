#include "../engine/fakes.hpp"
#include "fixtures.hpp"
#include "platform/offscreen.hpp"

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <random>

namespace vesk::platform {
namespace {

using testing::pixelAt;
using testing::Rgb;
using testing::writePicture;

constexpr Rgb black{0, 0, 0}, red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};

// An engine on files in a fresh folder, drawn off screen.
struct Drawn
{
    testing::TempFolder folder;
    FileStorage storage{folder.resources(), folder.documents()};
    testing::RecordingAudio audio;
    testing::QuietSystem system;
    std::vector<std::string> console;
    std::unique_ptr<engine::Engine> engine;

    void start()
    {
        engine = std::make_unique<engine::Engine>(
            engine::Devices{audio, storage, system, nullptr, nullptr,
                            [this](const std::string& l) { console.push_back(l); }});
    }
    template <class T, class... Args> std::shared_ptr<T> add(Args&&... args)
    {
        if (!engine)
            start();
        return engine->stage().add<T>(std::forward<Args>(args)...);
    }
    void picture(const std::string& path, int w, int h, Rgb c)
    {
        writePicture(folder.resources() / path, w, h, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                     static_cast<Uint8>(c.b));
    }
    Rgb centreAt(int w, int h)
    {
        OffscreenScreen screen(storage, w, h);
        screen.draw(*engine);
        return pixelAt(screen.surface(), w / 2, h / 2);
    }
};

TEST(Drawing, DoubleResolutionTwinIsChosenFromScale18)
{
    struct Case
    {
        int w, h;
        bool twin;
        Rgb expected;
    };
    for (const Case c : {Case{960, 640, true, blue}, Case{864, 576, true, blue}, Case{850, 566, true, red},
                         Case{480, 320, true, red}, Case{960, 640, false, red}}) {
        Drawn d;
        d.picture("img/a.png", 10, 10, red);
        if (c.twin)
            d.picture("img/a@2x.png", 20, 20, blue);
        d.add<engine::Image>("img/a.png", 480, 320)->setPosition(240, 160);
        EXPECT_EQ(d.centreAt(c.w, c.h), c.expected) << c.w << "x" << c.h << (c.twin ? " with twin" : "");
        EXPECT_TRUE(d.console.empty());
    }
}

TEST(Drawing, AMissingPictureIsReportedOnceByItsPlainPathAndDrawsNothing)
{
    Drawn d;
    d.add<engine::Image>("img/none.png", 480, 320)->setPosition(240, 160);
    d.add<engine::Image>("img/none.png", 100, 100)->setPosition(240, 160);
    OffscreenScreen screen(d.storage, 960, 640);
    screen.draw(*d.engine);
    d.engine->stage().markDirty();
    screen.draw(*d.engine);
    EXPECT_EQ(d.console, std::vector<std::string>{"missing asset: img/none.png"});
    EXPECT_EQ(d.engine->console().missingAssets().count("img/none.png"), 1u);
    EXPECT_EQ(pixelAt(screen.surface(), 480, 320), black);
}

TEST(Drawing, ContentIsLetterboxedAndClipped)
{
    Drawn d;
    // Far larger than the content area: only the content area may show it.
    d.add<engine::RectShape>(1000, 1000, engine::Color{1, 0, 0, 1})->setPosition(240, 160);
    OffscreenScreen wide(d.storage, 1000, 640); // scale 2, pillars of 20 pixels
    wide.draw(*d.engine);
    EXPECT_EQ(pixelAt(wide.surface(), 10, 320), black);
    EXPECT_EQ(pixelAt(wide.surface(), 990, 320), black);
    EXPECT_EQ(pixelAt(wide.surface(), 22, 320), red);
    EXPECT_EQ(pixelAt(wide.surface(), 977, 320), red);
    OffscreenScreen tall(d.storage, 480, 400); // scale 1, bands of 40 pixels
    tall.draw(*d.engine);
    EXPECT_EQ(pixelAt(tall.surface(), 240, 20), black);
    EXPECT_EQ(pixelAt(tall.surface(), 240, 42), red);
    EXPECT_EQ(pixelAt(tall.surface(), 240, 380), black);
}

TEST(Drawing, TurnedAndScaledShapesKeepTheirWholeTransform)
{
    Drawn d;
    d.picture("img/bar.png", 20, 2, green);
    // 200 x 20 turned upright about its centre: it covers x 230..250, y 60..260.
    d.add<engine::RectShape>(200, 20, engine::Color{1, 0, 0, 1})->setPosition(240, 160).setRotation(90);
    // Half as wide again, turned by 90 the other way, down the left side.
    d.add<engine::Image>("img/bar.png", 100, 10)->setPosition(60, 160).setRotation(-90).setScale(2, 1);
    OffscreenScreen screen(d.storage, 480, 320);
    screen.draw(*d.engine);
    EXPECT_EQ(pixelAt(screen.surface(), 240, 70), red);
    EXPECT_EQ(pixelAt(screen.surface(), 240, 250), red);
    EXPECT_EQ(pixelAt(screen.surface(), 200, 160), black);
    EXPECT_EQ(pixelAt(screen.surface(), 60, 70), green);
    EXPECT_EQ(pixelAt(screen.surface(), 60, 250), green);
    EXPECT_EQ(pixelAt(screen.surface(), 100, 160), black);
}

TEST(Drawing, CirclesAndAlpha)
{
    Drawn d;
    d.add<engine::CircleShape>(50, engine::Color{0, 0, 1, 1})->setPosition(240, 160);
    d.add<engine::RectShape>(40, 40, engine::Color{1, 1, 1, 1})->setPosition(100, 100).setAlpha(0.5);
    OffscreenScreen screen(d.storage, 480, 320);
    screen.draw(*d.engine);
    EXPECT_EQ(pixelAt(screen.surface(), 240, 160), blue);
    EXPECT_EQ(pixelAt(screen.surface(), 240, 205), blue);
    EXPECT_EQ(pixelAt(screen.surface(), 280, 200), black); // inside the bounds, outside the circle
    const Rgb grey = pixelAt(screen.surface(), 100, 100);
    EXPECT_NEAR(grey.r, 128, 2);
}

// Draws one frame of a sheet, as a sprite does.
class SheetFrame : public engine::DisplayObject
{
  public:
    SheetFrame(std::string path, engine::ImageRegion region) : path_(std::move(path)), region_(region)
    {
        setSize(region.source.w * 10, region.source.h * 10);
    }

  protected:
    void drawSelf(engine::Canvas& canvas, const engine::Affine& t, double alpha) const override
    {
        canvas.drawImage(path_, t, localBounds(), alpha, &region_);
    }

  private:
    std::string path_;
    engine::ImageRegion region_;
};

TEST(Drawing, SheetRegionsCountInSheetPointsWhicheverTwinIsDrawn)
{
    Drawn d;
    // A 20 x 10 sheet, red on the left and blue on the right; its twin is twice the size.
    writePicture(d.folder.resources() / "sprite/sheet.png", 20, 10, 255, 0, 0);
    writePicture(d.folder.resources() / "sprite/sheet@2x.png", 40, 20, 255, 0, 0);
    for (const auto& [file, w] : {std::pair{"sprite/sheet.png", 20}, std::pair{"sprite/sheet@2x.png", 40}}) {
        SDL_Surface* s = IMG_Load((d.folder.resources() / file).c_str());
        SDL_Rect right{w / 2, 0, w / 2, w / 2};
        SDL_FillRect(s, &right, SDL_MapRGB(s->format, 0, 0, 255));
        IMG_SavePNG(s, (d.folder.resources() / file).c_str());
        SDL_FreeSurface(s);
    }
    d.add<SheetFrame>("sprite/sheet.png", engine::ImageRegion{{10, 0, 10, 10}, {20, 10}})
        ->setPosition(240, 160);
    EXPECT_EQ(d.centreAt(480, 320), blue);
    EXPECT_EQ(d.centreAt(960, 640), blue);
}

// Whether any pixel in a band of rows and columns is mostly the given colour's channel.
bool anyInk(SDL_Surface* s, int x0, int x1, int y0, int y1, int Rgb::*channel)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pixelAt(s, x, y).*channel > 200)
                return true;
    return false;
}

TEST(Drawing, TextIsAlignedInItsBoxAndWrapped)
{
    Drawn d;
    using engine::TextAlign;
    // Boxes 480 wide at three heights: left, centred, right.
    const auto line = [&](TextAlign align, double y, engine::Color c) {
        auto t = d.add<engine::Text>("钥匙", engine::TextStyle{20, c, align, 480});
        t->setAnchor(0, 0);
        t->setPosition(0, y);
    };
    line(TextAlign::Left, 0, {1, 0, 0, 1});
    line(TextAlign::Center, 100, {0, 1, 0, 1});
    line(TextAlign::Right, 200, {0, 0, 1, 1});
    OffscreenScreen screen(d.storage, 960, 640);
    d.engine->stage().setMeasurer(&screen.measurer());
    screen.draw(*d.engine);
    SDL_Surface* s = screen.surface();
    EXPECT_TRUE(anyInk(s, 0, 100, 0, 60, &Rgb::r));
    EXPECT_FALSE(anyInk(s, 200, 960, 0, 60, &Rgb::r));
    EXPECT_TRUE(anyInk(s, 440, 520, 200, 260, &Rgb::g));
    EXPECT_FALSE(anyInk(s, 0, 380, 200, 260, &Rgb::g));
    EXPECT_FALSE(anyInk(s, 580, 960, 200, 260, &Rgb::g));
    EXPECT_TRUE(anyInk(s, 860, 960, 400, 460, &Rgb::b));
    EXPECT_FALSE(anyInk(s, 0, 760, 400, 460, &Rgb::b));
    // Wrapped at its width, a long text takes several lines.
    auto wrapped = d.add<engine::Text>("这扇门锁着。也许抽屉里有钥匙。",
                                       engine::TextStyle{20, {1, 1, 1, 1}, TextAlign::Left, 100});
    wrapped->setAnchor(0, 0);
    wrapped->setPosition(300, 230);
    screen.draw(*d.engine);
    EXPECT_GT(wrapped->height(), 3 * 20);
    EXPECT_TRUE(anyInk(s, 600, 800, 460 + 130, 640, &Rgb::r)); // the fourth line
    EXPECT_FALSE(anyInk(s, 810, 960, 460, 640, &Rgb::r));      // nothing past the wrap width
    if (const char* keep = std::getenv("VESK_KEEP_SHOT"))
        IMG_SavePNG(s, keep);
}

// Draws whatever it is given straight onto the canvas, in content space.
class Painter : public engine::DisplayObject
{
  public:
    explicit Painter(std::function<void(engine::Canvas&)> paint) : paint_(std::move(paint))
    {
        setSize(engine::Engine::contentSize.x, engine::Engine::contentSize.y);
    }

  protected:
    void drawSelf(engine::Canvas& canvas, const engine::Affine&, double) const override { paint_(canvas); }

  private:
    std::function<void(engine::Canvas&)> paint_;
};

TEST(Drawing, TintedPicturesAreMultipliedAndAdditiveOnesBrightenWhatIsUnder)
{
    using engine::BlendMode;
    struct Case
    {
        const char* what;
        Rgb under;
        Rgb picture;
        engine::Color tint;
        double alpha;
        BlendMode blend;
        Rgb expected;
    };
    const Case cases[] = {
        {"white tinted orange", black, {255, 255, 255}, {1, 0.5, 0, 1}, 1, BlendMode::Normal, {255, 128, 0}},
        {"tint alpha is the caller's",
         blue,
         {255, 255, 255},
         {1, 1, 1, 0},
         1,
         BlendMode::Normal,
         {255, 255, 255}},
        {"half over blue", blue, {255, 0, 0}, {1, 1, 1, 1}, 0.5, BlendMode::Normal, {128, 0, 127}},
        {"green added to red", red, {0, 255, 0}, {1, 1, 1, 1}, 1, BlendMode::Additive, {255, 255, 0}},
        {"half added", red, {0, 255, 0}, {1, 1, 1, 1}, 0.5, BlendMode::Additive, {255, 128, 0}},
        {"tinted and added", blue, {255, 255, 255}, {1, 0, 0, 1}, 1, BlendMode::Additive, {255, 0, 255}},
    };
    for (const Case& c : cases) {
        Drawn d;
        d.picture("particle/p.png", 8, 8, c.picture);
        d.add<engine::RectShape>(480, 320,
                                 engine::Color{c.under.r / 255.0, c.under.g / 255.0, c.under.b / 255.0, 1})
            ->setPosition(240, 160);
        d.add<Painter>([&](engine::Canvas& canvas) {
            canvas.drawTintedImage("particle/p.png", {}, {200, 120, 80, 80}, c.alpha, c.tint, c.blend);
        });
        const Rgb got = d.centreAt(480, 320);
        EXPECT_NEAR(got.r, c.expected.r, 2) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 2) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 2) << c.what;
    }
}

// Writes a picture of random pixels among the resources: a soft spot in them, as a particle's
// picture is, or all opaque; as PNG, or JPEG without an alpha channel.
void writeNoise(const std::filesystem::path& file, int w, int h, std::mt19937& random, bool spot)
{
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x - w / 2.0 + 0.5, y - h / 2.0 + 0.5) / (w / 2.0);
            const auto a = static_cast<Uint32>(!spot ? 255 : d >= 1 ? 0 : 255 * (1 - d));
            p[y * w + x] = a << 24 | (random() & 0xffffff);
        }
    if (file.extension() == ".jpg")
        IMG_SaveJPG(s, file.c_str(), 90);
    else
        IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// Particles and pictures are blended straight into a software screen where the renderer would
// blend them: its own way leaves the same pixels, whatever the turn, the size, the fading, the
// tint and the clip. Each draw is checked on its own, over a noisy backdrop: a later one could
// blend a difference away.
TEST(Drawing, BlendingStraightIntoTheScreenLeavesTheRenderersPixels)
{
    using engine::Affine;
    using engine::BlendMode;
    Drawn d;
    std::mt19937 random(5);
    writeNoise(d.folder.resources() / "particle/p.png", 32, 32, random, true);
    writeNoise(d.folder.resources() / "img/back.png", 480, 320, random, false);
    writeNoise(d.folder.resources() / "img/big.png", 960, 640, random, false);
    writeNoise(d.folder.resources() / "img/solid.jpg", 50, 30, random, false);
    struct Case
    {
        double degrees, sx, sy, alpha;
        engine::Color tint;
        BlendMode blend;
    };
    // In line with the screen's axes: upright, plain, faded or tinted; a half turn, mirrored, a
    // turn too small to move a corner. A quarter turn, and others.
    const Case cases[] = {
        {0, 1, 1, 1, {1, 1, 1, 1}, BlendMode::Normal},
        {0, 1, 1, 0.6, {1, 0.7, 0.4, 1}, BlendMode::Normal},
        {0, 1.3, 0.9, 1, {0.5, 1, 1, 1}, BlendMode::Additive},
        {180, 1, 1, 0.5, {1, 0.5, 0.2, 1}, BlendMode::Normal},
        {0, -1, 1, 0.8, {1, 1, 1, 1}, BlendMode::Normal},
        {1e-9, 1, 1, 0.7, {1, 1, 1, 1}, BlendMode::Additive},
        {90, 1, 1, 0.6, {0.3, 1, 1, 1}, BlendMode::Normal},
        {270, 2, 0.5, 1, {1, 1, 1, 1}, BlendMode::Additive},
        {30, 1, 1, 0.4, {0.9, 0.8, 0.7, 1}, BlendMode::Normal},
        {-12.5, 3, 2, 0.3, {1, 1, 1, 1}, BlendMode::Additive},
        {133, -1, 1.5, 1, {1, 1, 1, 1}, BlendMode::Normal},
    };
    std::vector<std::function<void(engine::Canvas&)>> draws;
    // A large picture at its own size and shrunk, faded.
    draws.push_back([](engine::Canvas& canvas) {
        canvas.drawImage("img/back.png", {}, {0, 0, 480, 320}, 0.3);
    });
    draws.push_back([](engine::Canvas& canvas) {
        canvas.drawImage("img/big.png", {}, {0, 0, 480, 320}, 0.6);
    });
    // Inside, across each edge of the content area, and inside and across a clip.
    for (const bool clipped : {false, true})
        for (const engine::Point at : {engine::Point{240, 160}, {5, 100}, {470, 315}, {300, 2}, {110, 200}})
            for (const Case& c : cases) {
                const Affine m = Affine::translate(at.x, at.y) * Affine::rotateDegrees(c.degrees) *
                                 Affine::scale(c.sx, c.sy);
                const auto clip = [clipped](engine::Canvas& canvas) {
                    if (clipped)
                        canvas.setClip({100, 60, 200, 150});
                };
                draws.push_back([=](engine::Canvas& canvas) {
                    clip(canvas);
                    canvas.drawTintedImage("particle/p.png", m, {-20, -20, 40, 40}, c.alpha, c.tint, c.blend);
                });
                for (const char* picture : {"particle/p.png", "img/solid.jpg", "img/back.png"})
                    draws.push_back([=](engine::Canvas& canvas) {
                        clip(canvas);
                        canvas.drawImage(picture, m, {-25, -15, 50, 30}, c.alpha);
                    });
            }
    std::size_t now = 0;
    d.add<Painter>([&](engine::Canvas& canvas) {
        canvas.drawImage("img/back.png", {}, {0, 0, 480, 320}, 1);
        draws[now](canvas);
        canvas.clearClip();
    });
    OffscreenScreen direct(d.storage, 480, 320), plain(d.storage, 480, 320);
    plain.canvas().setTarget(nullptr);
    const SDL_Surface* a = direct.surface();
    const SDL_Surface* b = plain.surface();
    for (now = 0; now < draws.size(); ++now) {
        direct.draw(*d.engine);
        plain.draw(*d.engine);
        ASSERT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h), 0)
            << "draw " << now;
    }
}

TEST(Drawing, APictureDrawnAddedIsDrawnPlainAgainAfterwards)
{
    Drawn d;
    d.picture("particle/p.png", 8, 8, green);
    d.add<engine::RectShape>(480, 320, engine::Color{1, 0, 0, 1})->setPosition(240, 160);
    d.add<Painter>([](engine::Canvas& canvas) {
        canvas.drawTintedImage("particle/p.png", {}, {0, 0, 100, 100}, 1, {1, 1, 1, 1},
                               engine::BlendMode::Additive);
        canvas.drawImage("particle/p.png", {}, {200, 120, 80, 80}, 1);
    });
    OffscreenScreen screen(d.storage, 480, 320);
    screen.draw(*d.engine);
    EXPECT_EQ(pixelAt(screen.surface(), 50, 50), (Rgb{255, 255, 0}));
    EXPECT_EQ(pixelAt(screen.surface(), 240, 160), green);
}

TEST(Drawing, AClipKeepsDrawingInsideItAndInsideTheContentArea)
{
    Drawn d;
    const engine::Affine id;
    d.add<Painter>([&](engine::Canvas& canvas) {
        // Reaches past the content area's left edge: the pillar must stay black.
        canvas.setClip({-50, 100, 150, 100});
        canvas.fillRect(id, {-100, 0, 680, 320}, {1, 0, 0, 1}, 1);
        canvas.clearClip();
        // Wholly outside the content area: nothing at all.
        canvas.setClip({500, 0, 100, 100});
        canvas.fillCircle(id, {240, 40}, 30, {0, 1, 0, 1}, 1);
        canvas.clearClip();
        // Cleared, the content area's own clip is back.
        canvas.fillRect(id, {-100, 280, 680, 40}, {0, 0, 1, 1}, 1);
    });
    OffscreenScreen screen(d.storage, 1000, 640); // scale 2, pillars of 20 pixels
    screen.draw(*d.engine);
    SDL_Surface* s = screen.surface();
    EXPECT_EQ(pixelAt(s, 22, 300), red);
    EXPECT_EQ(pixelAt(s, 217, 399), red);
    EXPECT_EQ(pixelAt(s, 10, 300), black);  // pillar
    EXPECT_EQ(pixelAt(s, 222, 300), black); // right of the clip
    EXPECT_EQ(pixelAt(s, 100, 198), black); // above it
    EXPECT_EQ(pixelAt(s, 100, 401), black); // below it
    EXPECT_EQ(pixelAt(s, 500, 80), black);
    EXPECT_EQ(pixelAt(s, 22, 600), blue);
    EXPECT_EQ(pixelAt(s, 977, 600), blue);
    EXPECT_EQ(pixelAt(s, 990, 600), black);
}

TEST(Drawing, PicturesFromBytesAreDecodedOnceByKey)
{
    Drawn d;
    d.picture("fetched/red.png", 4, 4, red);
    d.picture("fetched/blue.png", 4, 4, blue);
    const std::string redBytes = *d.storage.readResource("fetched/red.png");
    const std::string blueBytes = *d.storage.readResource("fetched/blue.png");
    std::string second = redBytes;
    d.add<Painter>([&](engine::Canvas& canvas) {
        canvas.drawImageBytes("http://a.test/x.png", second, {}, {0, 0, 100, 100}, 1);
        canvas.drawImageBytes("http://a.test/y.png", blueBytes, {}, {200, 120, 80, 80}, 1);
        canvas.drawImageBytes("http://a.test/bad.png", "<html>not found</html>", {}, {380, 0, 100, 100}, 1);
    });
    OffscreenScreen screen(d.storage, 480, 320);
    screen.draw(*d.engine);
    EXPECT_EQ(pixelAt(screen.surface(), 50, 50), red);
    EXPECT_EQ(pixelAt(screen.surface(), 240, 160), blue);
    EXPECT_EQ(pixelAt(screen.surface(), 430, 50), black);
    // The same key is the same picture; bytes that are none are said once, and are no asset.
    second = blueBytes;
    d.engine->stage().markDirty();
    screen.draw(*d.engine);
    EXPECT_EQ(pixelAt(screen.surface(), 50, 50), red);
    EXPECT_EQ(d.console, std::vector<std::string>{"not a picture: http://a.test/bad.png"});
    EXPECT_TRUE(d.engine->console().missingAssets().empty());
}

// Files on disk, counting how often each is read; read from several threads at once.
class CountingStorage : public FileStorage
{
  public:
    using FileStorage::FileStorage;
    std::optional<std::string> readResource(const std::string& path) const override
    {
        {
            const std::lock_guard lock(mutex_);
            ++reads_[path];
        }
        return FileStorage::readResource(path);
    }
    int reads(const std::string& path) const
    {
        const std::lock_guard lock(mutex_);
        const auto it = reads_.find(path);
        return it == reads_.end() ? 0 : it->second;
    }
    std::size_t filesRead() const
    {
        const std::lock_guard lock(mutex_);
        return reads_.size();
    }

  private:
    mutable std::mutex mutex_;
    mutable std::map<std::string, int> reads_;
};

// A new view's pictures are decoded together before its first frame: the frame is the one that
// decoding them one by one as they are drawn gives, each file is read once, and a picture that
// won't decode is still left to the drawing, which falls back to the plain picture or says it
// is missing.
TEST(Drawing, AFramesNewPicturesAreDecodedTogetherAndReadOnce)
{
    Drawn d;
    CountingStorage storage{d.folder.resources(), d.folder.documents()};
    std::mt19937 random(9);
    for (const char* name : {"img/a.png", "img/b.png", "img/c.png", "img/d.png", "particle/p.png"})
        writeNoise(d.folder.resources() / name, 60, 40, random, true);
    writeNoise(d.folder.resources() / "img/e.jpg", 60, 40, random, false);
    writeNoise(d.folder.resources() / "img/a@2x.png", 120, 80, random, true);
    std::filesystem::create_directories(d.folder.resources() / "img");
    std::ofstream(d.folder.resources() / "img/c@2x.png") << "not a picture";
    OffscreenScreen together(storage, 960, 640), alone(d.storage, 960, 640);
    std::size_t readBeforeDrawing = 0;
    d.add<Painter>([&](engine::Canvas& canvas) {
        if (&canvas == &together.canvas() && readBeforeDrawing == 0)
            readBeforeDrawing = storage.filesRead();
        canvas.drawImage("img/a.png", {}, {0, 0, 200, 150}, 1);
        canvas.drawImage("img/b.png", engine::Affine::translate(250, 60) * engine::Affine::rotateDegrees(20),
                         {-50, -30, 100, 60}, 0.7);
        canvas.drawImage("img/c.png", {}, {20, 170, 120, 80}, 0.5);
        canvas.drawImage("img/d.png", {}, {300, 180, 150, 100}, 1);
        canvas.drawImage("img/e.jpg", {}, {150, 200, 90, 60}, 1);
        canvas.drawImage("img/none.png", {}, {0, 0, 10, 10}, 1);
        for (int i = 0; i < 5; ++i)
            canvas.drawTintedImage("particle/p.png", engine::Affine::translate(40.0 + i * 60, 280),
                                   {-20, -20, 40, 40}, 0.8, {1, 0.8, 0.6, 1}, engine::BlendMode::Additive);
    });
    together.draw(*d.engine);
    // a@2x, b to e, the broken twin of c, the particle
    EXPECT_EQ(readBeforeDrawing, 7u);
    alone.canvas().begin(960, 640, d.engine->console());
    d.engine->draw(alone.canvas());
    const SDL_Surface* a = together.surface();
    const SDL_Surface* b = alone.surface();
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h), 0);
    // Drawn again, nothing is read: the faded and turned pictures kept their pixels too.
    d.engine->stage().markDirty();
    together.draw(*d.engine);
    for (const char* name :
         {"img/a@2x.png", "img/b.png", "img/d.png", "img/e.jpg", "particle/p.png", "img/c.png"})
        EXPECT_EQ(storage.reads(name), 1) << name;
    EXPECT_EQ(storage.reads("img/a.png"), 0);
    EXPECT_EQ(d.console, std::vector<std::string>{"missing asset: img/none.png"});
}

TEST(Drawing, BoldTextIsWiderThanRegularAsMeasuredAndAsDrawn)
{
    Drawn d;
    d.start();
    OffscreenScreen screen(d.storage, 960, 640);
    d.engine->stage().setMeasurer(&screen.measurer());
    engine::TextStyle regular{20, {1, 0, 0, 1}, engine::TextAlign::Left, 0};
    engine::TextStyle bold = regular;
    bold.bold = true;
    bold.color = {0, 1, 0, 1};
    const std::string text = "Vesk 钥匙 door";
    const engine::Point r = screen.measurer().measure(regular, text);
    const engine::Point b = screen.measurer().measure(bold, text);
    EXPECT_GT(b.x, r.x);
    // Drawn, the ink reaches as far as it was measured.
    for (const auto& [style, y] : {std::pair{regular, 0.0}, std::pair{bold, 100.0}}) {
        auto t = d.add<engine::Text>(text, style);
        t->setAnchor(0, 0);
        t->setPosition(0, y);
    }
    screen.draw(*d.engine);
    const auto inkRight = [&](int y0, int Rgb::*channel) {
        int right = -1;
        for (int y = y0; y < y0 + 60; ++y)
            for (int x = 0; x < 960; ++x)
                if (pixelAt(screen.surface(), x, y).*channel > 100)
                    right = std::max(right, x);
        return right;
    };
    const int regularInk = inkRight(0, &Rgb::r), boldInk = inkRight(200, &Rgb::g);
    EXPECT_GT(regularInk, 0);
    EXPECT_GT(boldInk, regularInk);
    EXPECT_NEAR(boldInk, b.x * 2, 6);
}

} // namespace
} // namespace vesk::platform
