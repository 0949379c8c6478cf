// The scene frame, played as the views use it: touches on the game clock, then what is shown,
// heard and saved.
#include "../engine/fakes.hpp"
#include "game/game.hpp"
#include "game/scene/views.hpp"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::game;
using engine::Phase;
using vesk::testing::TestEngine;

namespace {

// A close-up with one lid: a locked rattle until `box_oil`, then it opens and shows a key.
class Probe : public View
{
  public:
    explicit Probe(Context& c) : View(c, weather::frontDoor) {}
    Picture lid, ajar, key;
    Area lidArea, keyArea;
    ChannelCycle cycle{3, 5};
    std::vector<int> channels;

  private:
    void build() override
    {
        // The conditions below hold r by reference and read it when they are asked, so they follow
        // the record as it changes; the record must outlive the view.
        auto& r = record();
        picture("img/vesk/probe.jpg");
        lid =
            picture("img/vesk/probe_lid.jpg", {100, 100, 80, 60}).showWhile([&r] { return r.box_oil == 0; });
        ajar = picture("img/vesk/probe_tyotto.jpg", {100, 100, 80, 60}).alpha(0);
        key = picture("img/vesk/probe_key.png", {120, 110, 30, 20}).showWhile([&r] {
            return r.box_oil == 1 && r.item_shelf_key == 0;
        });
        // One area serves two states: with box_oil 0 it shows ajar while held, with 1 a release
        // picks up the key. Once item_shelf_key is no longer 0 it takes no touch.
        lidArea = area({100, 100, 80, 60})
                      .liveWhile([&r] { return r.item_shelf_key == 0; })
                      .rattles(ajar, {&sounds.bank_tyotto_sound}, [&r] { return r.box_oil == 0; })
                      .onRelease([this] {
                          if (record().box_oil == 1)
                              pickUp(Item::ShelfKey, "img/vesk/items/item_shelf_key.png", 270, 180, {key});
                      });
        area({300, 100, 50, 50}).onRelease([this] { channels.push_back(play(sounds.key2_sound, cycle)); });
        area({300, 200, 50, 50}).onRelease([this] {
            lock();
            after(500, [this] { unlock(); });
        });
        backArrow("scene.test.other");
    }
};

class Other : public View
{
  public:
    explicit Other(Context& c) : View(c, weather::house) {}
    void build() override { seen = liveRecord().get(); }
    Record* seen = nullptr;
};

struct FrameTest : ::testing::Test
{
    // Declared in this order because game is built on t.engine and ctx refers into game;
    // destruction then runs the other way, game before t.
    TestEngine t;
    Game game{t.engine};
    Context& ctx = game.context();
    // Owned by the scenes, not by the fixture. The factory sets it anew for each view it makes, so
    // after enter it points to the view just built, and an older copy of the pointer must not be
    // used.
    Probe* probe = nullptr;
    Other* other = nullptr;
    std::shared_ptr<Record> live = std::make_shared<Record>();

    void SetUp() override
    {
        t.audio.lengthMs = 400;
        t.waitMs(2000); // past the loading cover
        t.engine.scenes().add("scene.test.probe", [this] {
            auto p = std::make_unique<Probe>(ctx);
            probe = p.get();
            return p;
        });
        t.engine.scenes().add("scene.test.other", [this] {
            auto o = std::make_unique<Other>(ctx);
            other = o.get();
            return o;
        });
        // The panel and the views share the record live, so a test can set a flag on it beforehand
        // or read a pick-up back from it.
        ctx.engine.stage().insert(ctx.itemPanelHandler.build(live));
        enter("scene.test.probe");
    }
    // No effect and a time of 0, so one frame is enough to finish the change. Entering again
    // builds a fresh view from the record as it then is.
    void enter(const std::string& name)
    {
        t.engine.scenes().go(name, {engine::SceneEffect::None, 0, SceneParams{live}});
        t.frames(1);
    }
    const engine::Image* shown(const Picture& p) { return p->effectiveAlpha() > 0 ? &*p : nullptr; }
};

} // namespace

TEST_F(FrameTest, ARattleShowsWhileHeldAndACancelUndoesIt)
{
    t.touch(1, Phase::Began, 140, 130);
    EXPECT_EQ(probe->ajar->alpha(), 1);
    EXPECT_TRUE(t.engine.audio().isPlaying(1));
    t.touch(1, Phase::Cancelled, 140, 130);
    EXPECT_EQ(probe->ajar->alpha(), 0);
    t.tap(140, 130);
    EXPECT_EQ(probe->ajar->alpha(), 0);
    EXPECT_EQ(live->item_shelf_key, 0); // still locked
}

TEST_F(FrameTest, PickUpRecordsTheItemSavesItAndThePopupClosesOnItsPicture)
{
    live->box_oil = 1;
    enter("scene.test.probe");
    ASSERT_TRUE(shown(probe->key));
    t.tap(140, 130);
    EXPECT_EQ(live->state(Item::ShelfKey), 1);
    EXPECT_EQ(live->item_shelf_key, 1);
    EXPECT_FALSE(shown(probe->key));
    EXPECT_EQ(probe->lidArea->alpha(), 0); // its condition holds after the handler too
    EXPECT_EQ(t.engine.audio().playing(30), "sound/item03.wav");
    const Json saved = Json::parse(t.storage.documents.at("Game_Data"));
    EXPECT_EQ(saved["item_shelf_key"], 1);

    // The popup lies on top and swallows the view; its picture closes it.
    t.tap(50, 300);
    EXPECT_TRUE(t.engine.audio().isPlaying(30));
    t.tap(240, 130);
    EXPECT_FALSE(t.engine.audio().isPlaying(30));
    // This spot adds to channels only if the popup no longer swallows the tap.
    t.tap(325, 125);
    EXPECT_EQ(probe->channels.size(), 1u);
}

TEST_F(FrameTest, ChannelCycleStartsAfterItsLowEndAndWraps)
{
    // The cycle runs from 3 to 5 and steps before it plays, so the first tap gives 4 and the third
    // wraps to 3.
    for (int i = 0; i < 5; ++i)
        t.tap(325, 125);
    EXPECT_EQ(probe->channels, (std::vector<int>{4, 5, 3, 4, 5}));
    ctx.isSE = false;
    t.tap(325, 125);
    EXPECT_EQ(probe->channels.back(), 0); // no effect plays with sound off
}

TEST_F(FrameTest, InputLockSwallowsTouchesUntilLiftedAndFadesTheButtons)
{
    t.tap(325, 225);
    t.waitMs(350);
    EXPECT_EQ(ctx.backToOpeningButton->alpha(), 0);
    // At 350 ms after the release the 500 ms lock still holds, so this tap must add no channel.
    t.tap(325, 125);
    EXPECT_TRUE(probe->channels.empty());
    // That makes 850 ms in all: the lock ended at 500, and the buttons have had 350 ms to fade
    // back.
    t.waitMs(500);
    EXPECT_EQ(ctx.backToOpeningButton->alpha(), 1);
    t.tap(325, 125);
    EXPECT_EQ(probe->channels.size(), 1u);
}

TEST_F(FrameTest, ChangeOfViewHandsOnTheSameRecordAndWritesIt)
{
    // The volume of channel 20 differs with the view's weather: 0.2 at frontDoor, 0.1 at house.
    EXPECT_DOUBLE_EQ(t.engine.audio().volume(20), 0.2);
    // The test never saves this itself; the change of view must write it.
    live->picture_clean = 1;
    t.tap(30, 235); // the back arrow
    EXPECT_EQ(t.engine.scenes().current(), "scene.test.other");
    EXPECT_EQ(other->seen, live.get());
    EXPECT_DOUBLE_EQ(t.engine.audio().volume(20), 0.1);
    EXPECT_EQ(Json::parse(t.storage.documents.at("Game_Data"))["picture_clean"], 1);
}

TEST(WallA, FirstEntryFromTheTitleFadesInAndWakesItsAreasLate)
{
    TestEngine t;
    Game game(t.engine);
    t.waitMs(2000);
    t.engine.scenes().go("scene.vesk.main_a");
    auto& ctx = game.context();
    const auto liveAreas = [&] { return t.engine.stage().touchTargetsAt({240, 150}, false).size(); };
    // The checks fall 1500, 2300 and 2700 ms after the entry: the button is still hidden, then
    // faded in, and then the door's area has gone live.
    t.waitMs(1500);
    EXPECT_EQ(ctx.backToOpeningButton->alpha(), 0);
    t.waitMs(800);
    EXPECT_EQ(ctx.backToOpeningButton->alpha(), 1);
    // Counted just before the door's area wakes, so that whatever else lies at that point drops
    // out of the comparison.
    const auto before = liveAreas();
    t.waitMs(400);
    EXPECT_EQ(liveAreas(), before + 1); // the door's area is live from 2600 ms
    EXPECT_EQ(ctx.liveRecord()->game_start, 1);
    EXPECT_TRUE(t.engine.audio().isPlaying(20));
    EXPECT_TRUE(t.engine.audio().isPlaying(22));
}

TEST(WallA, ItsLateTimerDoesNothingOnceTheViewIsLeft)
{
    TestEngine t;
    Game game(t.engine);
    auto& ctx = game.context();
    // The arrow needs a scene to go to, so a plain view is registered if the name is still free.
    if (!t.engine.scenes().has("scene.vesk.main_b"))
        t.engine.scenes().add("scene.vesk.main_b", [&ctx] { return std::make_unique<Other>(ctx); });
    t.waitMs(2000);
    t.engine.scenes().go("scene.vesk.main_a");
    t.waitMs(2000);
    t.tap(452, 195); // the right arrow, live from 1600 ms
    t.waitMs(1000);  // the wall A timer would have fired now
    EXPECT_NE(t.engine.scenes().current(), "scene.vesk.main_a");
}
