// The roof's walls A to D and the close-ups of A and B. Out here only the lantern gives light:
// the dark roof keeps its arrows, the door back in and the moon. While the stove below burns,
// smoke rises from the chimney.
#include "game/scene/roof/roof.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

using engine::Phase;
using engine::Rect;

bool stoveBurning(const Record& r)
{
    return r.stove_fire == 0;
}

// Wall A, where the outside door comes out, with the chimney. Its left arrow and its
// foreground lie above the view, so that the smoke rises behind the foreground.
class WallA : public RoofView
{
  public:
    explicit WallA(Context& c) : RoofView(c) {}

  private:
    void build() override
    {
        ctx.engine.console().line("x_a");
        const bool lit = light().lit();

        backdrop({"img/vesk/x_a_light.jpg", "img/vesk/x_a.jpg"});
        cloud({380, 0, 222, 120}, -200, 200000);
        cloud({80, -70, 202, 200}, -200, 200000);
        rain(0.3, 0.4);
        darkeningLayer(0.4);
        link({50, 60, 140, 210}, light().whenLit(), "scene.vesk.x_a_sita");
        rightArrow("scene.vesk.x_b");

        (lit ? ctx.light_back : ctx.no_light_back)->setAlpha(1);
        if (stoveBurning(record()))
            place(ctx.chimneySmoke3, 105, lit ? 254 : 214, 0.5);
        ctx.leftButton->setAlpha(0.8);
        // The hook outlives the view; the arrow at alpha 0 takes no touches once it is gone.
        ctx.leftLsn_in_scene = [this, alive = guard()](const engine::ButtonEvent& e) {
            if (!alive.alive() || e.phase != Phase::Ended)
                return;
            ctx.engine.console().line("x_a leftButton");
            go("scene.vesk.x_d");
        };
    }

    void leave() override
    {
        ctx.leftButton->setAlpha(0);
        ctx.chimneySmoke3->setAlpha(0);
        ctx.light_back->setAlpha(0);
        ctx.no_light_back->setAlpha(0);
    }
};

// Looking down on the chimney.
class ChimneyTop : public RoofView
{
  public:
    explicit ChimneyTop(Context& c) : RoofView(c) {}

  private:
    void build() override
    {
        const auto burning = [&r = record()] { return stoveBurning(r); };
        picture("img/vesk/x_a_sita.jpg");
        rain();
        darkening(0.5);
        area({130, 0, 150, 180}).liveWhile(burning).onRelease([this] { message("从烟筒里冒出了烟"); });
        backArrow("scene.vesk.x_a");
        if (burning())
            place(ctx.chimneySmoke2, 214, 155, 0.7);
    }

    void leave() override
    {
        ctx.chimneySmoke2->setAlpha(0);
        messageOut();
    }
};

// Wall B, with the barrel and the gutter.
class WallB : public RoofView
{
  public:
    explicit WallB(Context& c) : RoofView(c) {}

  private:
    void build() override
    {
        ctx.engine.console().line("x_b");
        auto& r = record();

        backdrop({"img/vesk/x_b_light.jpg", "img/vesk/x_b.jpg"});
        lightPicture({{"img/vesk/item_minus_saki_gamen3.jpg", {275.5, 141, 41, 25.5}}, {}},
                     [&r] { return r.item_minus_driver_saki == 0; });
        lightPicture({{"img/vesk/x_b_hiku.jpg", {316.5, 205, 44, 36}}, {}},
                     [&r] { return r.barrel_lever == 1; });
        cloud({30, -30, 222, 160}, -300, 150000);
        cloud({200, 0, 202, 100}, -300, 300000);
        lightPicture(
            {{"img/vesk/x_b_light.png", {328.5, 0, 151.5, 320}}, {"img/vesk/x_b.png", {321, 0, 159, 320}}});
        rain();
        darkeningLayer();
        link({235, 130, 140, 140}, light().whenLit(), "scene.vesk.x_b_barrel");
        link({300, 40, 100, 80}, light().whenLit(), "scene.vesk.x_b_ue");
        wallArrows("scene.vesk.x_a", "scene.vesk.x_c");
    }

    void leave() override { messageOut(); }
};

// The gutter above the barrel.
class Gutter : public RoofView
{
  public:
    explicit Gutter(Context& c) : RoofView(c) {}

  private:
    void build() override
    {
        picture("img/vesk/x_b_ue.jpg");
        rain();
        darkening(0.5);
        area({150, 90, 160, 100}).onRelease([this] { message("和排水管连着在"); });
        backArrow("scene.vesk.x_b");
    }
};

// Wall C, with the door back into the upper floor. Dark, its window glows while the candle
// stands in the projector.
class WallC : public RoofView
{
  public:
    explicit WallC(Context& c) : RoofView(c) {}

  private:
    void build() override
    {
        ctx.engine.console().line("x_c");
        auto& r = record();

        backdrop({"img/vesk/x_c_light.jpg", "img/vesk/x_c.jpg"});
        lightPicture({{}, {}, {"img/vesk/x_c_g_light.jpg", {183, 60, 109, 179.5}}, {}});
        lightPicture({{}, {}, {}, {"img/vesk/x_c_g_light_film.jpg", {184.5, 62, 106.5, 171.5}}});
        lightPicture({{"img/vesk/item_minus_saki_gamen2.jpg", {12, 155.5, 62, 36.5}}, {}},
                     [&r] { return r.item_minus_driver_saki == 0; });
        rain();
        darkeningLayer();
        link({160, 30, 160, 240}, {}, "scene.vesk.ue_a");
        wallArrows("scene.vesk.x_b", "scene.vesk.x_d");
    }
};

// The moon comes out slowly over wall D; back from the telescope it is out already.
constexpr Rect moonRect{380, 65, 12, 12};
constexpr Rect moonArea{350, 35, 70, 70};
constexpr double moonWakeMs = 12000;

// Wall D, with the moon and the telescope's stand.
class WallD : public RoofView
{
  public:
    explicit WallD(Context& c) : RoofView(c) {}

  private:
    void build() override
    {
        ctx.engine.console().line("x_d");
        auto& r = record();
        const bool lit = light().lit();
        const bool fromSky = previousScene() == "scene.vesk.x_b_sky";
        awake_ = fromSky;

        backdrop({"img/vesk/x_d_light.jpg", "img/vesk/x_d.jpg"});
        const Picture moon = picture("img/vesk/moon-724069.png", moonRect).alpha(fromSky ? 0.07 : 0);
        fade(moon.ptr(), 0.1, 25000, 100);
        lightPicture({{"img/vesk/x_d_b_light.jpg", {230.5, 99.5, 68.5, 40.5}},
                      {"img/vesk/x_d_b.jpg", {234.5, 100.5, 58, 36}}},
                     [&r] { return r.x_d_bouenkyou == 1; });
        // Seen through the telescope, the clouds had come further.
        const double shift = fromSky ? 80 : 0;
        cloud({300 - shift, 0, 222, 120}, -300, 200000);
        cloud({150 - shift, -60, 202, 200}, -300, 200000);
        lightPicture(
            {{"img/vesk/x_d_light.png", {0, 0, 159.5, 320}}, {"img/vesk/x_d.png", {0, 0, 149.5, 320}}});
        rain();
        darkeningLayer();
        link({213, 90, 100, 160}, light().whenLit(), "scene.vesk.x_d_bouenkyou");
        area(moonArea).liveWhile([this] { return awake_; }).onRelease([this] {
            if (selected() == number(Item::Telescope))
                go("scene.vesk.x_b_sky");
            else
                message("月亮好遥远啊・・・");
        });
        wallArrows("scene.vesk.x_c", "scene.vesk.x_a");

        if (stoveBurning(r))
            place(ctx.chimneySmoke3, 525, lit ? 254 : 214, lit ? 0.6 : 0.4);
        if (!awake_)
            wake_ = after(moonWakeMs, [this] {
                wake_ = 0;
                awake_ = true;
            });
    }

    void leave() override
    {
        ctx.chimneySmoke3->setAlpha(0);
        messageOut();
        if (wake_)
            cancel(wake_);
    }

    bool awake_ = false;
    engine::Timers::Id wake_ = 0;
};

} // namespace

void addRoofWalls(Context& ctx)
{
    addView<WallA>(ctx, "scene.vesk.x_a");
    addView<ChimneyTop>(ctx, "scene.vesk.x_a_sita");
    addView<WallB>(ctx, "scene.vesk.x_b");
    addView<Gutter>(ctx, "scene.vesk.x_b_ue");
    addView<WallC>(ctx, "scene.vesk.x_c");
    addView<WallD>(ctx, "scene.vesk.x_d");
}

} // namespace vesk::game
