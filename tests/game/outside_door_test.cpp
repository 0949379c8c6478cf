// The outside door's sparkle on the game clock: it marks the cross bit only while the lit, open
// door shows it, 300 ms after the door opens and then every 1500 ms.
#include "../engine/fakes.hpp"
#include "engine/sprites.hpp"
#include "game/game.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::game;
using vesk::testing::TestEngine;

namespace {

struct OutsideDoorTest : ::testing::Test
{
    TestEngine t;
    Game game{t.engine};
    Context& ctx = game.context();
    std::shared_ptr<Record> live = std::make_shared<Record>();

    void SetUp() override
    {
        t.waitMs(2000); // past the loading cover
        ctx.engine.stage().insert(ctx.itemPanelHandler.build(live));
        live->state(Item::LitCandle) = 1;
        live->ue_c_rousoku = 1;
        live->ue_c_door_key = 1;
    }
    double sinceEntry = 0;
    void enter()
    {
        t.engine.scenes().go("scene.vesk.ue_c_door", {engine::SceneEffect::None, 0, SceneParams{live}});
        sinceEntry = 0;
        step();
    }
    void step()
    {
        t.frames(1);
        sinceEntry += engine::Engine::frameMs;
    }
    const engine::Sprite& sparkle()
    {
        for (const auto& o : t.engine.scenes().currentScene()->view().children())
            if (const auto* s = dynamic_cast<const engine::Sprite*>(o.get()))
                return *s;
        throw std::runtime_error("no sparkle");
    }
    // The time since entry at which the sparkle next starts to play, within `ms`; else -1.
    double nextPlay(double ms)
    {
        for (const double end = sinceEntry + ms; sinceEntry < end; step())
            if (sparkle().isPlaying())
                return std::round(sinceEntry);
        return -1;
    }
    void waitMs(double ms)
    {
        for (const double end = sinceEntry + ms; sinceEntry < end;)
            step();
    }
};

} // namespace

TEST_F(OutsideDoorTest, SparkleFirstPlaysAfter300MsThenEvery1500)
{
    live->ue_c_door = 1;
    enter();
    EXPECT_EQ(nextPlay(1000), 300);
    waitMs(800); // its bounce has played out
    EXPECT_EQ(nextPlay(1000), 1800);
}

TEST_F(OutsideDoorTest, ShuttingWithinThe300MsCancelsTheFirstPlay)
{
    live->ue_c_door = 1;
    enter();
    waitMs(100);
    t.tap(110, 60); // the shutting area
    EXPECT_EQ(live->ue_c_door, 0);
    EXPECT_EQ(nextPlay(3000), -1);
    t.tap(240, 150); // opened again, it starts over
    EXPECT_EQ(live->ue_c_door, 1);
    const double opened = sinceEntry;
    EXPECT_NEAR(nextPlay(1000) - opened, 300, 40);
}

TEST_F(OutsideDoorTest, NoSparkleInTheDarkOrOnceTheBitIsTaken)
{
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "bit taken");
        live->ue_c_door = 1;
        live->state(Item::LitCandle) = dark ? 0 : 1;
        live->item_driver_saki = dark ? 0 : 1;
        enter();
        EXPECT_EQ(nextPlay(2000), -1);
        EXPECT_EQ(sparkle().frame(), 1); // resting in the view all the same
    }
}
