// The light rule: which light each kind of view takes from the record.
#include "game/scene/light.hpp"

#include <gtest/gtest.h>

using namespace vesk::game;

namespace {

// One record and the light expected of it in each of three kinds of view. The items in held get
// state 1 and the rest stay at 0.
struct Case
{
    const char* what;
    std::vector<Item> held;
    int candlePlace; // ue_c_rousoku
    int film;
    Light upperFloor, roof, projector;
};

// A held candle lights the upper floor but not the roof, while a held lantern lights both. Place 2
// gives the beam, or the film's light once film is 1; with place 0 the film changes nothing. The
// projector ignores what is held, so the lantern row still expects Beam there.
const Case cases[] = {
    {"new game", {}, 0, 0, Light::Dark, Light::Dark, Light::Lit},
    {"candle held", {Item::LitCandle}, 1, 0, Light::Lit, Light::Dark, Light::Lit},
    {"lantern held", {Item::LitLantern}, 1, 1, Light::Lit, Light::Lit, Light::Lit},
    {"candle put out", {Item::Candle}, 1, 0, Light::Dark, Light::Dark, Light::Lit},
    {"candle in the projector", {}, 2, 0, Light::Beam, Light::Beam, Light::Beam},
    {"candle in the projector with the film", {}, 2, 1, Light::Film, Light::Film, Light::Film},
    {"film in, candle back in its holder", {}, 0, 1, Light::Dark, Light::Dark, Light::Lit},
    // Play never gets here; a light held wins.
    {"lantern held and the candle in the projector",
     {Item::LitLantern},
     2,
     0,
     Light::Lit,
     Light::Lit,
     Light::Beam},
    {"unlit lantern", {Item::Lantern}, 1, 0, Light::Dark, Light::Dark, Light::Lit},
};

} // namespace

TEST(LightRule, EachKindOfViewTakesItsLightFromTheRecord)
{
    for (const Case& c : cases) {
        Record r;
        for (const Item i : c.held)
            r.state(i) = 1;
        r.ue_c_rousoku = c.candlePlace;
        r.ua_a_gentouki_film = c.film;
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LightState::upperFloor(r).light(), c.upperFloor);
        EXPECT_EQ(LightState::roof(r).light(), c.roof);
        EXPECT_EQ(LightState::projector(r).light(), c.projector);
    }
}

TEST(LightRule, OnlyTheHeldStateOneLights)
{
    // A changed form (2) of the candle or the lantern is no light.
    Record r;
    // A check for any nonzero state would pass the other test and fail here: only the value 1
    // counts as lit.
    r.state(Item::LitCandle) = 2;
    r.state(Item::LitLantern) = 2;
    EXPECT_FALSE(upperFloorLit(r));
    EXPECT_FALSE(roofLit(r));
}

TEST(LightRule, DarkeningAndPicksFollowTheState)
{
    const ByLight<int> four{1, 2, 3, 4};
    // With two values given, Beam and Film take the dark one: Film picks 4 from the first table
    // but 2 from this one.
    const ByLight<int> two{1, 2};
    struct Row
    {
        Light light;
        int four, two;
        double darkening;
        bool lit, beam;
    };
    const Row rows[] = {{Light::Lit, 1, 1, 0.5, true, false},
                        {Light::Dark, 2, 2, 0, false, false},
                        {Light::Beam, 3, 2, 0, false, true},
                        {Light::Film, 4, 2, 0, false, true}};
    for (const Row& row : rows) {
        const LightState s(row.light);
        SCOPED_TRACE(static_cast<int>(row.light));
        EXPECT_EQ(s.pick(four), row.four);
        EXPECT_EQ(s.pick(two), row.two);
        EXPECT_EQ(s.darkening(), row.darkening);
        EXPECT_EQ(s.whenLit()(), row.lit);
        // The beam column is true for Film as well, so of the four lights only Dark fails this
        // condition.
        EXPECT_EQ(s.whenLitOrBeam()(), row.lit || row.beam);
    }
}
