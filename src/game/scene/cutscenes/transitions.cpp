// The five cut-scenes that play when the player crosses a threshold that changes the house.
#include "game/scene/cut_scene.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

using engine::Property;

// As the outside door's view places them.
constexpr engine::Rect shutDoor{151, 27, 174.5, 259};
constexpr engine::Rect litDoor{145.5, 20, 186, 273};
// As the space under the stone places the stone.
constexpr engine::Rect stone{106.5, 36.5, 268, 173};
// As roof wall A places its clouds.
constexpr engine::Rect cloudA{380, 0, 222, 120};
constexpr engine::Rect cloudB{80, -70, 202, 200};

// The outside door seen as the first candle's light reaches it.
class DarkToLight : public CutScene
{
  public:
    explicit DarkToLight(Context& c) : CutScene(c, "scene.vesk.ue_c_door", 550) {}

  private:
    void build() override
    {
        record().rousoku_hajime = 1;
        picture("img/vesk/ue_c_door_back.jpg");
        const Picture lightBack = picture("img/vesk/ue_c_door_light_back.jpg");
        lightBack.alpha(0);
        downpour("particle/vesk_c_door.json", "particle/vesk_c_door.png", 0.6, 0.6);
        picture("img/vesk/ue_c_door.png");
        const Picture wallLit = picture("img/vesk/ue_c_door_light.png");
        wallLit.alpha(0);
        picture("img/vesk/ue_c_door_door.png", shutDoor);
        const Picture doorLit = picture("img/vesk/ue_c_door_door_l.png", litDoor);
        doorLit.alpha(0);
        const Picture dark = darkening(0);

        fade(lightBack.ptr(), 1, 600, 900);
        fade(doorLit.ptr(), 1, 600, 900);
        fade(dark.ptr(), 0.5, 600, 900);
        fade(wallLit.ptr(), 1, 600, 900, engine::Easing::Linear, [this] { finish(); });
    }
};

// The candle carried out onto the roof goes out in the weather.
class LightToDark : public CutScene
{
  public:
    explicit LightToDark(Context& c) : CutScene(c, "scene.vesk.x_a", 1550) {}

  private:
    void build() override
    {
        // The two emitters are made first, and inserted above the pictures.
        const auto rainBack = makeEmitter(ctx, "particle/vesk_x.json", "particle/vesk_x.png", true);
        const auto rainFront = makeEmitter(ctx, "particle/vesk_x.json", "particle/vesk_x.png", true);
        ctx.engine.audio().setVolume(20, 0.6);

        picture("img/vesk/x_a_light.jpg");
        const Picture darkRoof = picture("img/vesk/x_a.jpg");
        darkRoof.alpha(0);
        picture("img/vesk/croud_1.png", cloudA).alpha(0.5);
        picture("img/vesk/croud_1.png", cloudB).alpha(0.5);
        for (const auto& [e, a] : {std::pair{rainBack, 0.25}, std::pair{rainFront, 0.4}})
            if (e) {
                e->setPosition(240, 230);
                e->setAlpha(a);
                insert(e);
            }
        const Picture dark = darkening(0);

        // The message is put on top now and faded in later.
        ctx.gameTextZone->setText("蜡烛的火焰在风雨中消失了・・・");
        ctx.gameTextZone->type = "sceneMes";
        ctx.engine.stage().insert(ctx.gameTextZone);

        record().state(Item::LitCandle) = 0;
        record().state(Item::Candle) = 1;
        ctx.chimneySmoke3->setPosition(105, 214);
        ctx.chimneySmoke3->setAlpha(0.6);
        ctx.light_back->setAlpha(1);
        dark.alpha(0.5);

        fade(dark.ptr(), 0, 1000, 800);
        fade(ctx.chimneySmoke3, 0.5, 1000, 800);
        fade(ctx.light_back, 0, 1000, 800);
        fade(ctx.no_light_back, 1, 1000, 800);
        fade(darkRoof.ptr(), 1, 1000, 800);
        fade(ctx.gameTextZone, 0.6, 250, 2000);
        fade(ctx.gameTextBack, 0.6, 250, 2000, engine::Easing::Linear, [this] { finish(); });
    }

    void leave() override
    {
        messageOut();
        for (const engine::ObjectPtr& o :
             {ctx.chimneySmoke3, engine::ObjectPtr(ctx.light_back), engine::ObjectPtr(ctx.no_light_back)})
            o->setAlpha(0);
    }
};

// The sack of sand on the chain pulls the stone up.
class SandBag : public CutScene
{
  public:
    explicit SandBag(Context& c) : CutScene(c, "scene.vesk.sub_b_wall", 550) {}

  private:
    void build() override
    {
        picture("img/vesk/item_wrench_gamen2.jpg");
        Picture steps[4];
        for (int i = 0; i < 4; ++i) {
            steps[i] = picture("img/vesk/sub_b_wall_sita_stone" + std::to_string(i + 1) + ".jpg", stone);
            steps[i].alpha(i == 0 ? 1 : 0);
        }
        after(500, [this] { play(sounds.stone_sound, 6); });
        fade(steps[1].ptr(), 1, 300, 500);
        fade(steps[2].ptr(), 1, 300, 1000);
        for (int i = 0; i < 3; ++i)
            fade(steps[i].ptr(), 0, 300, 1500);
        fade(steps[3].ptr(), 1, 300, 1500);
        fade(steps[3].ptr(), 0, 300, 2000, engine::Easing::Linear, [this] { finish(); });
    }
};

// The ladder climbed up or down: one picture cuts to the other.
class Ladder : public CutScene
{
  public:
    Ladder(Context& c, std::string next, std::string from, std::string to)
        : CutScene(c, std::move(next), 500), from_(std::move(from)), to_(std::move(to))
    {}

  private:
    void build() override
    {
        picture(from_);
        const Picture cut = picture(to_);
        cut.alpha(0);
        fade(cut.ptr(), 1, 30, 500, engine::Easing::Linear, [this] { finish(); });
    }
    std::string from_, to_;
};

constexpr const char* ladderBottom = "img/vesk/sub_a_sita_anim1.jpg";
constexpr const char* ladderTop = "img/vesk/sub_a_sita_anim2.jpg";

} // namespace

void addTransitionCutScenes(Context& ctx)
{
    addView<DarkToLight>(ctx, "scene.vesk.anim_dark_to_light");
    addView<LightToDark>(ctx, "scene.vesk.anim_light_to_dark");
    addView<SandBag>(ctx, "scene.vesk.anim_sand_bag");
    ctx.engine.scenes().add("scene.vesk.anim_sita_to_ue", [&ctx] {
        return std::make_unique<Ladder>(ctx, "scene.vesk.ue_a_kaidan", ladderBottom, ladderTop);
    });
    ctx.engine.scenes().add("scene.vesk.anim_ue_to_sita", [&ctx] {
        return std::make_unique<Ladder>(ctx, "scene.vesk.sub_a_sita", ladderTop, ladderBottom);
    });
}

} // namespace vesk::game
