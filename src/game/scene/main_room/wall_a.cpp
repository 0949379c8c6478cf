// Wall A of the main room, with the front door: the first view of every game.
#include "game/scene/views.hpp"
#include "game/shell/advertising.hpp"

namespace vesk::game {

namespace {

// Where the state pictures lie on the wall; the pictures are baked to these rectangles.
constexpr engine::Rect doorWindow{207, 71, 66, 49};
constexpr engine::Rect pictureGlass{106, 78, 58, 64};
constexpr engine::Rect nailedBoard{84, 200, 97, 34};
constexpr engine::Rect upperScrew{194, 153, 8, 8};
constexpr engine::Rect lowerScrew{194, 165, 8, 8};

// build lays out the wall in the same way for each visit, then either hands over to firstEntry for
// the fade from black or shows everything at once.
class MainA : public View
{
  public:
    explicit MainA(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        ctx.adScene = AdScene::InGame;
        hideSelfIconAd(ctx);
        record().game_start = 1;
        startWeatherLoops(ctx);

        const bool fromTitle = previousScene() == "scene.Opening";
        auto& r = record();

        // Order matters here: the night and the rain are added first, so that they lie behind the
        // wall picture added after them.
        picture("img/vesk/main_a.jpg", doorWindow); // the night outside, behind the window
        downpour("particle/vesk_ue.json", "particle/vesk_c_door.png", 0.8, 0.6);
        picture("img/vesk/main_a.png");
        picture("img/vesk/main_a_dirty.jpg", pictureGlass)
            .showWhile([&r] { return r.picture_clean == 0; }, 1, 0.2);
        picture("img/vesk/main_a_ita.jpg", nailedBoard).showWhile([&r] { return r.item_ita_kugi == 0; });
        picture("img/vesk/main_a_nneji1.jpg", upperScrew).showWhile([&r] {
            return r.main_a_door_neji1 == 0;
        });
        picture("img/vesk/main_a_nneji2.jpg", lowerScrew).showWhile([&r] {
            return r.main_a_door_neji2 == 0;
        });

        // Kept in an array, unlike areas elsewhere, so that firstEntry can hide all four and bring
        // them back together.
        const Area areas[] = {
            area({185, 30, 110, 230}).onRelease([this] { go("scene.vesk.main_a_door"); }),
            area({80, 190, 105, 80}).onRelease([this] { go("scene.vesk.main_a_ita_box"); }),
            area({295, 180, 120, 90}).onRelease([this] { go("scene.vesk.main_a_box"); }),
            area({100, 70, 70, 80}).onRelease([this] { go("scene.vesk.main_a_picture"); }),
        };
        wallArrows("scene.vesk.main_d", "scene.vesk.main_b");
        // Created after the wall and its arrows so that it covers them. It is needed only for the
        // entry from the title and is made transparent otherwise.
        const Picture cover = pictureCentred("img/black_back.jpg", ctx.W / 2, ctx.H / 2, ctx.W, ctx.H);

        ctx.backToOpeningButton->setEnabled(true);
        if (fromTitle) {
            firstEntry(cover, areas);
        } else {
            cover.alpha(0);
            ctx.backToOpeningButton->setAlpha(1);
        }
        // Comes last so that the pillar also lies above the black cover.
        ctx.pillar->toFront();
    }

    // From the title: the panel is built and the room fades in from black.
    void firstEntry(const Picture& cover, const Area (&areas)[4])
    {
        // The panel lies just below the menu button.
        const auto panel = ctx.itemPanelHandler.build(liveRecord());
        auto& stage = ctx.engine.stage();
        // Inserting at the button's own index pushes the button up by one: with the button at 7,
        // the panel takes 7 and the button moves to 8. The button must already be on the stage for
        // the index to be valid.
        stage.insertAt(static_cast<std::size_t>(stage.indexOf(ctx.backToOpeningButton.get())), panel);
        ctx.itemPanelHandler.itemButton->setAlpha(0);
        for (const auto& a : arrows())
            a->setAlpha(0);
        for (const Area& a : areas)
            a->setAlpha(0);
        const auto inQuad = engine::Easing::InQuad;
        fade(cover.ptr(), 0, 700, 700, inQuad);
        fade(ctx.backToOpeningButton, 1, 600, 1600, inQuad);
        fade(ctx.itemPanelHandler.itemButton, 1, 600, 1600, inQuad);
        for (const auto& a : arrows())
            fade(a, 0.8, 600, 1600, inQuad);
        // The areas are copied into the callback because the array is a local of build and is gone
        // when the callback runs.
        after(2600, [areas = std::vector<Area>(std::begin(areas), std::end(areas))] {
            for (const Area& a : areas)
                a->setAlpha(1);
        });
        record().game_start = 1;
    }
};

} // namespace

void addMainRoomWallA(Context& ctx)
{
    addView<MainA>(ctx, "scene.vesk.main_a");
}

} // namespace vesk::game
