// The locker's switch lock and the accumulator's dial, apart from their views.
#include "game/scene/upper_floor/accumulator.hpp"
#include "game/scene/upper_floor/locker.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace vesk::game {
namespace {

// Presses the switches in turn, skipping presses on the switch that is down, as the view does.
BoxSwitchLock pressed(const std::vector<int>& switches)
{
    BoxSwitchLock lock;
    for (int k : switches)
        if (lock.canPress(k))
            lock.press(k);
    return lock;
}

TEST(BoxSwitchLock, OpensForItsOrderWithTheRopeBurntOnly)
{
    struct Case
    {
        std::vector<int> switches;
        bool opens;
    };
    const Case cases[] = {
        {{7, 2, 1, 5}, true},
        {{}, false},                 // the bar as the first press
        {{7, 2, 1}, false},          // one short
        {{7, 2, 1, 5, 3}, false},    // a press after the fourth spoils it
        {{7, 2, 1, 5, 7}, false},    // even one of the answer
        {{7, 6, 7, 2, 1, 5}, false}, // a stray press can't be made good by starting again
        {{3, 7, 2, 1, 5}, false},    // nor before the order
        {{7, 2, 5, 1}, false},       // two swapped
        {{5, 1, 2, 7}, false},       // the order reversed
        {{1, 2, 5, 7}, false},       // the switches by number
        {{7, 7, 2, 1, 5}, true},     // the switch that is down can't be pressed again
        {{7, 2, 2, 2, 1, 5, 5}, true},
    };
    for (const Case& c : cases) {
        const BoxSwitchLock lock = pressed(c.switches);
        SCOPED_TRACE(testing::PrintToString(c.switches));
        EXPECT_EQ(lock.opens(true), c.opens);
        EXPECT_FALSE(lock.opens(false));
    }
}

TEST(BoxSwitchLock, OneSwitchIsDownAndTheResetStartsOver)
{
    BoxSwitchLock lock = pressed({7, 6});
    EXPECT_EQ(lock.down, 6);
    EXPECT_FALSE(lock.canPress(6));
    EXPECT_TRUE(lock.canPress(7));
    EXPECT_EQ(lock.progress, BoxSwitchLock::dead);
    lock.reset();
    EXPECT_EQ(lock.down, 0);
    for (int k : {7, 2, 1, 5})
        lock.press(k);
    EXPECT_TRUE(lock.opens(true));
}

TEST(AccumulatorDial, StepsOneAtATimeAndStopsAtBothEnds)
{
    struct Case
    {
        int value, direction;
        std::optional<int> next;
    };
    const Case cases[] = {
        {1, +1, 2}, {8, +1, 9}, {9, +1, std::nullopt}, {9, -1, 8}, {2, -1, 1}, {1, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccumulatorDial::stepped(c.value, c.direction), c.next) << c.value << " " << c.direction;
}

} // namespace
} // namespace vesk::game
