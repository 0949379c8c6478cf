// The side room's chain rule: the let-go threshold and the one speed of each movement.
#include "game/scene/side_room/chain_pull.hpp"

#include <gtest/gtest.h>

using vesk::engine::Point;
using vesk::game::ChainPull;

// Exactly 80 still holds: 320 is 80 from 240 and stays, 321 lets go. The axes are tested apart, so
// (300, 120), 60 off on each but about 85 in a straight line, holds too.
TEST(ChainPull, LetsGoOnlyBeyondEightyPointsAlongEitherAxis)
{
    const Point start{240, 60};
    const struct
    {
        Point now;
        bool letsGo;
    } cases[] = {
        {{240, 60}, false}, {{320, 60}, false},   {{160, 140}, false}, {{321, 60}, true},
        {{159, 60}, true},  {{240, 140.5}, true}, {{240, -21}, true},  {{300, 120}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChainPull::letsGo(start, c.now), c.letsGo) << c.now.x << ", " << c.now.y;
}

// The figures fit a travel of 120 points from -160 to -40. From -130 there are 90 left, three
// quarters of 1600 ms, which is 1200; from -100 back there are 60, half of 370 ms.
TEST(ChainPull, MovementsLastAsLongAsTheDistanceLeft)
{
    const struct
    {
        double from, to, msPerPoint, ms;
    } cases[] = {
        {ChainPull::rest, ChainPull::pulled, ChainPull::pullMsPerPoint, 1600},
        {-130, ChainPull::pulled, ChainPull::pullMsPerPoint, 1200},
        {ChainPull::pulled, ChainPull::rest, ChainPull::returnMsPerPoint, 370},
        {-100, ChainPull::rest, ChainPull::returnMsPerPoint, 185},
        {ChainPull::pulled, ChainPull::pulled, ChainPull::pullMsPerPoint, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ChainPull::duration(c.from, c.to, c.msPerPoint), c.ms, 1e-9) << c.from << " to " << c.to;
}
