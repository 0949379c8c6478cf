/*
 * Runs the debug overlays on a whole game in a test engine, stepping single frames and reading the
 * console or the overlay's text lines.
 */
#include "../engine/fakes.hpp"
#include "game/game.hpp"
#include "game/shell/debug_overlays.hpp"

#include <gtest/gtest.h>

using namespace vesk::game;
using vesk::testing::TestEngine;

TEST(DebugOverlays, CheckerListsTheNamesOnTheFirstFrameAndEveryHundredth)
{
    TestEngine t;
    Game game(t.engine);
    t.console.clear();
    startGlobalChecker(game.context());
    const std::string dashes(46, '-');
    // A listing prints the line of dashes twice, so the count is halved.
    const auto listings = [&] { return std::count(t.console.begin(), t.console.end(), dashes) / 2; };
    t.frames(1);
    EXPECT_EQ(listings(), 1);
    EXPECT_NE(std::find(t.console.begin(), t.console.end(), "k itemPanelHandler v no panel"),
              t.console.end());
    for (const auto& line : t.console)
        EXPECT_EQ(line.find("sound"), std::string::npos) << line;
    // This reaches frame 100 without a new listing; the second one comes on frame 101, a hundred
    // after the first.
    t.frames(99);
    EXPECT_EQ(listings(), 1);
    t.frames(1);
    EXPECT_EQ(listings(), 2);
}

TEST(DebugOverlays, FrameRateLineKeepsTheLowestOfTheLastThirty)
{
    TestEngine t;
    Game game(t.engine);
    t.waitMs(1000);
    auto overlay = createFps(game.context(), 20);
    const auto line = [&] { return std::static_pointer_cast<vesk::engine::Text>(overlay->child(2))->text(); };
    t.frames(1); // the first sample counts from the start of the clock
    EXPECT_EQ(line(), "FPS: 0(min: 0)");
    t.frames(29);
    EXPECT_EQ(line(), "FPS: 30(min: 0)");
    // The first sample spans the 1000 ms wait and reads 0. It stays among the last thirty through
    // frame 30, and frame 31 pushes it out.
    t.frames(1);
    EXPECT_EQ(line(), "FPS: 30(min: 30)");
    EXPECT_EQ(std::static_pointer_cast<vesk::engine::Text>(overlay->child(1))->text(), "Tex_Mem: 0MB");
}
