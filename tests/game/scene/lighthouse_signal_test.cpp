// The lighthouse signal's rule, apart from its pictures.
#include "game/scene/main_room/wall_a_locks.hpp"
#include "game/scene/roof/lighthouse_signal.hpp"

#include <gtest/gtest.h>

namespace vesk::game {
namespace {

using L = Lamp;

TEST(LighthouseSignal, FiveGroupsInTheLampCodesSigns)
{
    const std::vector<SignalFlash> expected = {
        {L::Left, 1700}, {L::Right, 400},                                   // 4
        {L::Left, 1700}, {L::Left, 400},  {L::Right, 400},                  // 7
        {L::Both, 1700}, {L::Right, 400}, {L::Right, 400},                  // 11
        {L::Both, 1700}, {L::Left, 400},  {L::Left, 400},                   // 15
        {L::Both, 1700}, {L::Both, 400},  {L::Left, 400},  {L::Right, 400}, // 22
    };
    EXPECT_EQ(LighthouseSignal::flashes(), expected);
}

TEST(LighthouseSignal, EachReadingPlusOneIsASlotOfTheRuler)
{
    for (std::size_t i = 0; i < LighthouseSignal::readings.size(); ++i)
        EXPECT_EQ(LighthouseSignal::readings[i] + 1, RulerLock::answer[i]);
}

TEST(LighthouseSignal, HalosOverALoop)
{
    struct Case
    {
        double t;
        bool stoveBurning;
        double left, right;
    };
    // Group 1 runs L from 1700 to 2400 and R from 2800 to 3500; group 2 starts its first
    // flash at 5200; group 3 opens with both lights at 10000.
    const Case cases[] = {
        {0, true, 0, 0},         {1699, true, 0, 0},       {1825, true, 0.35, 0}, {1950, true, 0.7, 0},
        {2349, true, 0.7, 0},    {2375, true, 0.35, 0},    {2400, true, 0, 0},    {2799, true, 0, 0},
        {3100, true, 0, 0.2},    {3100, false, 0, 0.7},    {5199, true, 0, 0},    {5500, true, 0.7, 0},
        {10300, true, 0.7, 0.2}, {10300, false, 0.7, 0.7}, {23000, true, 0, 0},   {26499, true, 0, 0},
    };
    for (const Case& c : cases) {
        const auto [left, right] = LighthouseSignal(c.stoveBurning).at(c.t);
        EXPECT_NEAR(left, c.left, 1e-9) << c.t << (c.stoveBurning ? " burning" : " out");
        EXPECT_NEAR(right, c.right, 1e-9) << c.t << (c.stoveBurning ? " burning" : " out");
    }
}

TEST(LighthouseSignal, ALoopLastsItsFlashesAndThePause)
{
    // 5 first flashes and 10 others, each 700 ms lit, then the pause and its closing step.
    EXPECT_EQ(LighthouseSignal::loopMs(500), 5 * 1700 + 10 * 400 + 15 * 700 + 3000 + 500);
}

} // namespace
} // namespace vesk::game
