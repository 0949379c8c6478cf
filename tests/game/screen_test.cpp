/*
 * Checks the touch cover, the loading spinner and the sprite frame names, with a TestEngine
 * supplying the stage, the clock and the taps. The cover and the spinner are inserted into the
 * stage first, because input and frames reach them through it. The frame names are looked up
 * without an engine.
 */
#include "../engine/fakes.hpp"
#include "game/shell/screen.hpp"

#include <gtest/gtest.h>

using namespace vesk::game;
using namespace vesk::engine;
using vesk::testing::TestEngine;

TEST(Screen, InvisibleCoverStillSwallowsTouchesAndTaps)
{
    TestEngine t;
    int below = 0;
    auto under = t.engine.stage().add<RectShape>(100, 100, Color{});
    under->setPosition(50, 50);
    // The comma expression counts the event and then returns true.
    under->onTouch([&](const TouchEvent&) { return ++below, true; });
    under->onTap([&](const TapEvent&) { return ++below, true; });
    t.engine.stage().insert(makeCover({50, 50, 100, 100, Color{0, 0, 0, 1}, 0}));
    t.tap(50, 50);
    EXPECT_EQ(below, 0);
}

TEST(Screen, SpinnerTurnsAFrameEvery100MsAndStartsAgain)
{
    TestEngine t;
    auto spinner = Spinner::make();
    t.engine.stage().insert(spinner);
    EXPECT_EQ(spinner->content->width(), 128);
    EXPECT_EQ(spinner->alpha(), 0);
    spinner->start();
    t.frames(1);
    const int first = spinner->content->frame();
    t.waitMs(100);
    // Frames count from 1 to 16, so the modulo takes 16 back to 1.
    EXPECT_EQ(spinner->content->frame(), first % 16 + 1);
    t.waitMs(1500);
    EXPECT_EQ(spinner->content->frame(), first); // a full turn is 1600 ms
    spinner->stop();
    EXPECT_EQ(spinner->alpha(), 0);
    EXPECT_TRUE(t.engine.stage().touchTargetsAt({240, 160}, false).empty());
}

TEST(Screen, SheetsNameTheirFrames)
{
    EXPECT_EQ(spinnerSprite().getFrameIndex("loading_016_128128"), 16);
    // getFrameIndex counts from 1 but this list from 0, so frames[15] is frame 16.
    EXPECT_EQ(spinnerSprite().getSheet()->frames[15].x, 132);
    EXPECT_EQ(spinnerSprite().getSheet()->frames[4].y, 132);
    EXPECT_EQ(spriteKirakira().getFrameIndex("kiraki_003"), 3);
    // An unknown name gives 0, which is free because frames count from 1.
    EXPECT_EQ(spriteKirakira().getFrameIndex("kiraki_004"), 0);
    // The sparkle that had no sheet of its own takes the sparkle sheet.
    EXPECT_EQ(*makeKirakiraSprite(450)->picturePath(), "sprite/spriteKirakira.png");
}
