#include "engine/sprites.hpp"
#include "fakes.hpp"

#include <gtest/gtest.h>

using namespace vesk::engine;
using vesk::testing::TestEngine;

namespace {

// 16 frames of 128 x 128, four rows of three and then the rest, like the loading spinner's sheet.
std::shared_ptr<const ImageSheet> spinnerSheet()
{
    auto sheet = std::make_shared<ImageSheet>();
    sheet->path = "lib/Spinner/spinnerSprite.png";
    sheet->size = {512, 1024};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            sheet->frames.push_back({2.0 + 130 * col, 2.0 + 130 * row, 128, 128});
    for (Rect r :
         {Rect{2, 522, 128, 128}, Rect{2, 652, 128, 128}, Rect{2, 782, 128, 128}, Rect{132, 522, 128, 128}})
        sheet->frames.push_back(r);
    return sheet;
}

std::shared_ptr<const ImageSheet> sparkleSheet()
{
    return std::make_shared<ImageSheet>(ImageSheet{
        "sprite/spriteKirakira.png", {128, 128}, {{2, 2, 50, 50}, {2, 54, 50, 50}, {54, 2, 50, 50}}});
}

// The frames shown, one entry per frame of the clock, from the frame after `play`.
std::vector<int> framesOver(TestEngine& t, Sprite& s, double ms)
{
    std::vector<int> shown;
    for (double at = 0; at < ms - 1e-6; at += Engine::frameMs) {
        t.engine.frame();
        shown.push_back(s.frame());
    }
    return shown;
}

// Collapses runs of one frame: 1,1,1,2,2 gives {1,3},{2,2}.
std::vector<std::pair<int, int>> runs(const std::vector<int>& frames)
{
    std::vector<std::pair<int, int>> out;
    for (int f : frames) {
        if (out.empty() || out.back().first != f)
            out.push_back({f, 0});
        ++out.back().second;
    }
    return out;
}

} // namespace

TEST(Sprites, SpinnerShowsEachFrameFor100MsAndStartsAgainAfterTheLast)
{
    TestEngine t;
    std::vector<int> frames(16);
    for (int i = 0; i < 16; ++i)
        frames[static_cast<std::size_t>(i)] = i + 1;
    auto s =
        t.engine.stage().add<Sprite>(spinnerSheet(), std::vector<SpriteSequence>{{"spin", frames, 1600}});
    EXPECT_EQ(s->width(), 128);
    s->play();
    // 30 frames a second: 100 ms is three frames of the clock, 1600 ms is 48.
    const auto shown = runs(framesOver(t, *s, 3400));
    ASSERT_GE(shown.size(), 33u);
    for (std::size_t i = 0; i < 33; ++i) {
        EXPECT_EQ(shown[i].first, static_cast<int>(i % 16) + 1) << i;
        if (i > 0 && i < 32) {
            EXPECT_EQ(shown[i].second, 3) << "frame run " << i;
        }
    }
    EXPECT_TRUE(s->isPlaying());

    // It draws the part of the sheet that the frame names.
    s->setPosition(240, 160);
    s->setSequence("spin");
    s->play();
    t.frames(1 + 12 * 3);
    ASSERT_EQ(s->frame(), 13);
    const auto drawn = t.draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].path, "lib/Spinner/spinnerSprite.png");
    ASSERT_TRUE(drawn[0].source);
    EXPECT_EQ(drawn[0].source->y, 522);
}

TEST(Sprites, BouncingSparklePlaysOnceForwardAndBackThenReportsItsEnd)
{
    TestEngine t;
    auto s = t.engine.stage().add<Sprite>(
        sparkleSheet(),
        std::vector<SpriteSequence>{{"kirakira", {1, 2, 3}, 150, 1, SpriteSequence::Direction::Bounce}});
    int ends = 0;
    s->onEnded([&] { ++ends; });
    s->setSequence("kirakira");
    s->play();
    // 50 ms a frame (150 ms over three), which the 33 ms clock shows as runs of one or two;
    // the five steps take 250 ms.
    auto frames = framesOver(t, *s, 240);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(s->isPlaying());
    const auto rest = framesOver(t, *s, 160);
    frames.insert(frames.end(), rest.begin(), rest.end());
    auto shown = runs(frames);
    std::vector<int> order;
    for (auto [f, n] : shown)
        order.push_back(f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 2, 1}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(s->isPlaying());

    // Played again by the cue's repeating timer, it starts over and ends again.
    s->play();
    framesOver(t, *s, 400);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(s->frame(), 1);
}

TEST(Sprites, PauseHoldsTheFrameAndCountedForwardLoopsEndOnTheLastFrame)
{
    TestEngine t;
    auto s = t.engine.stage().add<Sprite>(
        sparkleSheet(), std::vector<SpriteSequence>{{"twice", {1, 2, 3}, 300, 2}, {"one", {3}, 100, 1}});
    bool ended = false;
    s->onEnded([&] { ended = true; });
    s->play();
    framesOver(t, *s, 150); // into frame 2
    EXPECT_EQ(s->frame(), 2);
    s->pause();
    framesOver(t, *s, 1000);
    EXPECT_EQ(s->frame(), 2);
    s->play();
    const auto shown = runs(framesOver(t, *s, 600));
    std::vector<int> order;
    for (auto [f, n] : shown)
        order.push_back(f);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 2, 3}));
    EXPECT_TRUE(ended);

    s->setSequence("one");
    EXPECT_EQ(s->frame(), 3);
    EXPECT_FALSE(s->isPlaying());
    s->setSequence("no such sequence");
    EXPECT_EQ(s->sequence(), "one");
}
