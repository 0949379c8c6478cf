#include "game/scene/upper_floor/projector.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace vesk::game {
namespace {

// Turns each wheel the given number of times, wheel by wheel.
WheelLock turned(std::vector<int> taps)
{
    WheelLock lock;
    for (std::size_t w = 0; w < taps.size(); ++w)
        for (int i = 0; i < taps[w]; ++i)
            lock.turn(w);
    return lock;
}

TEST(WheelLock, OpensAtItsAnswerOnly)
{
    struct Case
    {
        std::vector<int> taps;
        bool opens;
    };
    const Case cases[] = {
        {{2, 5, 6}, true},  {{12, 15, 26}, true}, // a wheel turned through all ten digits comes round again
        {{0, 0, 0}, false}, {{2, 5, 5}, false},   {{2, 5, 7}, false},
        {{2, 6, 6}, false}, {{1, 5, 6}, false},   {{6, 5, 2}, false}, // the digits reversed
        {{5, 2, 6}, false}, {{2, 4, 6}, false},   {{3, 5, 6}, false},
    };
    for (const Case& c : cases) {
        const WheelLock lock = turned(c.taps);
        EXPECT_EQ(lock.open(), c.opens) << c.taps[0] << "-" << c.taps[1] << "-" << c.taps[2];
    }
}

TEST(WheelLock, OpensWheneverTheLastWheelArrivesInAnyOrder)
{
    WheelLock lock;
    for (int i = 0; i < 6; ++i)
        lock.turn(2);
    for (int i = 0; i < 2; ++i)
        lock.turn(0);
    for (int i = 0; i < 4; ++i)
        lock.turn(1);
    EXPECT_FALSE(lock.open());
    lock.turn(1);
    EXPECT_TRUE(lock.open());
    lock.turn(1); // past the answer, shut again
    EXPECT_FALSE(lock.open());
    EXPECT_EQ(lock.digits[1], 6);
}

} // namespace
} // namespace vesk::game
