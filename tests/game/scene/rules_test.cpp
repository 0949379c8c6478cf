// The rules of the water chain, the valve wheel and the radio, apart from their views.
#include "game/scene/main_room/radio.hpp"
#include "game/scene/valve.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace vesk::game {
namespace {

// Water gets through a valve when the lever is at 1 and each angle from the top down to that valve
// is right: -40, 40, -20. One wrong value dries everything after it, so {1, -40, 20, -20} passes
// the upper valve and stops at the side one.
TEST(WaterChain, WaterGoesAsFarAsTheFirstElementThatIsWrong)
{
    struct Case
    {
        WaterChain chain;
        bool upper, side, main; // water flows through each valve
    };
    const Case cases[] = {
        {{1, -40, 40, -20}, true, true, true},
        {{0, -40, 40, -20}, false, false, false}, // the lever down stops everything
        {{1, -20, 40, -20}, false, false, false},
        {{1, -40, 20, -20}, true, false, false},
        {{1, -40, 40, -40}, true, true, false},
        {{1, -40, 40, 20}, true, true, false},   // the mirror of the right angle
        {{1, 40, -40, 20}, false, false, false}, // the angles of the wrong valves
        {{2, -40, 40, -20}, false, false, false},
    };
    for (const Case& c : cases) {
        const auto& w = c.chain;
        SCOPED_TRACE(testing::Message() << w.barrelLever << " " << w.upper << " " << w.side << " " << w.main);
        EXPECT_EQ(w.flowsThrough(Valve::Upper), c.upper);
        EXPECT_EQ(w.flowsThrough(Valve::Side), c.side);
        EXPECT_EQ(w.flowsThrough(Valve::Main), c.main);
        EXPECT_EQ(w.atFaucet(), c.main);
        // A valve never looks downstream: water reaches it by what lies above alone.
        EXPECT_EQ(w.reaches(Valve::Side), c.upper);
        // Being reached and being open are separate answers: with {1, -40, 20, -20} the side valve
        // is reached, yet the main one is not.
        EXPECT_EQ(w.reaches(Valve::Main), c.side);
    }
}

TEST(WaterChain, ReadsAndWritesTheRecordKeys)
{
    Record r;
    r.barrel_lever = 1;
    // valveAngle hands back a reference into the record, so assigning to it sets the key checked
    // below.
    valveAngle(r, Valve::Upper) = -40;
    valveAngle(r, Valve::Side) = 40;
    valveAngle(r, Valve::Main) = -20;
    EXPECT_EQ(r.ue_c_mawasu, -40);
    EXPECT_EQ(r.sub_c_mawasu, 40);
    EXPECT_EQ(r.main_c_mawasu, -20);
    EXPECT_TRUE(WaterChain::of(r).atFaucet());
    EXPECT_FALSE(WaterChain::of(Record{}).reaches(Valve::Upper));
}

// At 60 or -60 a further step outward gives nullopt, not the same angle again, so a caller can
// tell a blocked turn from a made one.
TEST(ValveWheel, TurnsInStepsOfTwentyUpToTheEndStops)
{
    struct Case
    {
        int angle, direction;
        std::optional<int> turned;
    };
    const Case cases[] = {
        {0, -1, -20},   {0, +1, 20},  {-40, -1, -60},         {-60, -1, std::nullopt},
        {-60, +1, -40}, {40, +1, 60}, {60, +1, std::nullopt}, {60, -1, 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(turnedValve(c.angle, c.direction), c.turned) << c.angle << " by " << c.direction;
}

// The order of the knobs counts: 3, 1, 6 holds the right digits and still fails.
TEST(RadioDial, TunedOnlyAtSixOneThreeWithThePowerOn)
{
    struct Case
    {
        std::array<int, 3> knobs;
        bool power;
        bool tuned;
    };
    const Case cases[] = {
        {{6, 1, 3}, true, true},  {{6, 1, 3}, false, false}, {{5, 1, 3}, true, false},
        {{7, 1, 3}, true, false}, {{6, 0, 3}, true, false},  {{6, 1, 4}, true, false},
        {{3, 1, 6}, true, false}, {{1, 3, 6}, true, false},  {{0, 0, 0}, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ((RadioDial{c.knobs, c.power}.tuned()), c.tuned)
            << c.knobs[0] << c.knobs[1] << c.knobs[2] << " power " << c.power;
}

// A knob has positions 0 to 7, and 7 is followed by 0; starting at 6, the eighth turn lands on 6
// again.
TEST(RadioDial, EightTurnsBringAKnobRound)
{
    int p = 6;
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i)
        seen.push_back(p = RadioDial::turned(p));
    EXPECT_EQ(seen, (std::vector<int>{7, 0, 1, 2, 3, 4, 5, 6}));
}

TEST(KnockSequence, SixKnocksThenThePause)
{
    KnockSequence k;
    std::vector<int> knocks;
    std::vector<bool> passOver;
    for (int i = 0; i < 7; ++i) {
        // knock() reads the current step and advance() moves on, so the read comes first. In these
        // seven rounds advance() returns true on the sixth alone, and the seventh knock is 2 again
        // because the sequence has wrapped.
        knocks.push_back(k.knock());
        passOver.push_back(k.advance());
    }
    EXPECT_EQ(knocks, (std::vector<int>{2, 1, 3, 3, 1, 3, 2}));
    EXPECT_EQ(passOver, (std::vector<bool>{false, false, false, false, false, true, false}));
}

} // namespace
} // namespace vesk::game
