#include "../engine/fakes.hpp"
#include "game/game.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace vesk;
using namespace vesk::game;
using vesk::testing::TestEngine;

namespace {

// A view of another part of the house, standing in for it: it notes each entry.
class StandIn : public engine::Scene
{
  public:
    explicit StandIn(std::function<void()> entered) : entered_(std::move(entered)) {}
    void create(const std::any&) override { entered_(); }

  private:
    std::function<void()> entered_;
};

class WallAViews : public ::testing::Test
{
  protected:
    // A game under way from a saved record, on wall A once its first fade-in is over.
    void start(const Record& saved)
    {
        t.storage.documents["isFirstAccess"] = "{}";
        t.storage.documents["Game_Data"] = toJson(saved).dump();
        game.emplace(t.engine);
        t.waitMs(2000);
        enter("scene.vesk.main_a");
        t.waitMs(2700);
    }
    Context& ctx() { return game->context(); }
    Record& live() { return *ctx().liveRecord(); }
    Json saved() { return Json::parse(t.storage.documents.at("Game_Data")); }
    void enter(const std::string& name)
    {
        t.engine.scenes().go(name, {engine::SceneEffect::None, 0, SceneParams{ctx().liveRecord()}});
        t.frames(1);
    }
    std::string scene() { return t.engine.scenes().current(); }
    // The blocker is raised unless it waits at the very back (a message may lie above it).
    bool blocked() { return t.engine.stage().child(0) != ctx().no_click; }
    // Counts the entries of a view that is not built here.
    void standIn(
        const std::string& name, std::function<void()> entered = [] {})
    {
        t.engine.scenes().add(name, [entered] { return std::make_unique<StandIn>(entered); });
    }
    // The drawn alpha of a picture, 0 when it is not drawn.
    double drawn(const std::string& path)
    {
        double alpha = 0;
        for (const auto& d : t.draw())
            if (d.path == path)
                alpha = std::max(alpha, d.alpha);
        return alpha;
    }
    // As a starting view hands over: the blocker in front, the two buttons out.
    void handOver()
    {
        ctx().no_click->toFront();
        ctx().backToOpeningButton->setAlpha(0);
        ctx().itemPanelHandler.itemButton->setAlpha(0);
    }

    TestEngine t;
    std::optional<Game> game;
};

} // namespace

TEST_F(WallAViews, CutScenesRunToTheirNextViewsOnTheGameClock)
{
    Record r;
    r.game_start = 1;
    r.state(Item::LitCandle) = 1;
    r.tikudenki_num = 8;
    start(r);
    struct Case
    {
        const char* scene;
        const char* next;
        double endMs; // the last tween's end and the closing wait
        std::function<bool(const Json&)> written;
    } cases[] = {
        {"scene.vesk.anim_sita_to_ue", "scene.vesk.ue_a_kaidan", 530 + 500, {}},
        {"scene.vesk.anim_ue_to_sita", "scene.vesk.sub_a_sita", 530 + 500, {}},
        {"scene.vesk.anim_sand_bag", "scene.vesk.sub_b_wall", 2300 + 550, {}},
        {"scene.vesk.anim_dark_to_light", "scene.vesk.ue_c_door", 1500 + 550,
         [](const Json& j) { return j["rousoku_hajime"] == 1; }},
        {"scene.vesk.anim_light_to_dark", "scene.vesk.x_a", 2250 + 1550,
         [](const Json& j) { return j["item"][27] == 0 && j["item"][28] == 1; }},
        {"scene.vesk.anim_tikudenki_mawasu", "scene.vesk.ue_b_tikudenki", 5900 + 500,
         [](const Json& j) { return j["handle_mawasu"] == 1; }},
        // Dial at 8, the longest code: its last flash goes out at 3300 ms.
        {"scene.vesk.anim_tikudenki", "scene.vesk.ue_b_tikudenki_up", 3350 + 500, {}},
    };
    for (const Case& c : cases) {
        int entries = 0;
        standIn(c.next, [&entries] { ++entries; });
        const Json before = saved();
        handOver();
        enter(c.scene);
        t.waitMs(c.endMs - 60); // within two frames of the end
        EXPECT_EQ(scene(), c.scene) << c.scene << " left early";
        EXPECT_TRUE(blocked()) << c.scene;
        // The writes reach the save file only with the closing steps.
        EXPECT_EQ(saved(), before) << c.scene;
        t.waitMs(130);
        EXPECT_EQ(scene(), c.next) << c.scene;
        EXPECT_EQ(entries, 1) << c.scene;
        EXPECT_FALSE(blocked()) << c.scene;
        if (c.written) {
            EXPECT_TRUE(c.written(saved())) << c.scene;
        }
        t.waitMs(350);
        EXPECT_EQ(ctx().backToOpeningButton->alpha(), 1) << c.scene;
        EXPECT_EQ(ctx().itemPanelHandler.itemButton->alpha(), 1) << c.scene;
    }
    // The candle's cut-scene hides the roof's objects it showed as it is left.
    EXPECT_EQ(ctx().light_back->alpha(), 0);
    EXPECT_EQ(ctx().no_light_back->alpha(), 0);
}

TEST_F(WallAViews, LampCodeLightsTheLampOfItsSigns)
{
    Record r;
    r.game_start = 1;
    start(r);
    standIn("scene.vesk.ue_b_tikudenki_up");
    const char* left = "img/vesk/ue_b_tikudenki_light_l.jpg";
    const char* right = "img/vesk/ue_b_tikudenki_light_r.jpg";
    const char* both = "img/vesk/ue_b_tikudenki_light_lr.jpg";
    struct Case
    {
        int dial;
        const char* lit;
        const char* dialPicture;
    } cases[] = {
        {1, right, nullptr},
        {3, left, "img/vesk/ue_b_tikudenki_up_switch3.jpg"},
        {9, both, "img/vesk/ue_b_tikudenki_up_switch9.jpg"},
    };
    for (const Case& c : cases) {
        live().tikudenki_num = c.dial;
        t.audio.started.clear();
        enter("scene.vesk.anim_tikudenki");
        t.waitMs(750);
        for (const char* lamp : {left, right, both})
            EXPECT_EQ(drawn(lamp) > 0, lamp == c.lit) << c.dial << " " << lamp;
        for (int v = 2; v <= 9; ++v) {
            const std::string p = "img/vesk/ue_b_tikudenki_up_switch" + std::to_string(v) + ".jpg";
            EXPECT_EQ(drawn(p) > 0, c.dialPicture && p == c.dialPicture) << c.dial << " " << p;
        }
        EXPECT_EQ(t.audio.started[1], 1) << c.dial;
        EXPECT_EQ(t.audio.started[3], 1) << c.dial; // the flash sound's cycle starts at 2
        t.waitMs(1500);
    }
}

TEST_F(WallAViews, TheDoorwayLeadsToTheEndingOnce)
{
    Record r;
    r.game_start = 1;
    r.last_key = 1;
    start(r);
    int entries = 0;
    bool blockerBack = false;
    standIn("scene.vesk.ending", [&] {
        ++entries;
        blockerBack = !blocked();
    });
    enter("scene.vesk.main_a_door");
    t.tap(160, 215); // the handle opens the unlocked door
    EXPECT_TRUE(blocked());
    t.waitMs(1400);
    EXPECT_FALSE(blocked());
    t.tap(235, 140); // the doorway
    EXPECT_TRUE(blocked());
    t.waitMs(300);
    t.tap(235, 140);
    t.tap(35, 237); // the back arrow
    t.tap(30, 100); // the picture's edge
    EXPECT_EQ(scene(), "scene.vesk.main_a_door");
    t.waitMs(1200);
    EXPECT_EQ(scene(), "scene.vesk.ending");
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(blockerBack);
}
