// The four walls of the upper floor and the stairs down. The floor is dark until a light is
// carried; a dark wall keeps little more than its arrows.
#include "game/scene/light.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// The function itself, not its result: LitView gets the means to work out the light, and the walls
// and the stairs share the same rule.
constexpr auto upperFloor = &LightState::upperFloor;

// Gives the four walls the same weather and light. Each wall then builds in the same order:
// backdrop, things lying about, darkening layer, links and arrows.
class UpperWall : public LitView
{
  protected:
    explicit UpperWall(Context& c) : LitView(c, weather::upperFloor, upperFloor) {}

    // The candle's own flame, while the candle stands in its holder.
    void candleFlame(double x, double y)
    {
        // Without an emitter the wall simply has no flame. The visibility is settled once in build
        // and the emitter isn't kept, so a change to the candle shows the next time the wall is
        // built.
        if (auto flame = emitter("particle/fireplace.json", "particle/fireplace.png", false)) {
            flame->setPosition(x, y);
            flame->setAlpha(candleInHolder(record()) ? 1 : 0);
        }
    }
};

class WallA : public UpperWall
{
  public:
    explicit WallA(Context& c) : UpperWall(c) {}

  private:
    void build() override
    {
        ctx.engine.console().line("ue_a");
        auto& r = record();
        // Wall A writes 2, wall B 0 and wall C 1, while wall D leaves the value alone, so it names
        // the last of those three that was entered. Going from C to D keeps 1. Walls B and C both
        // link to the scene of the same name.
        r.ue_b_tikudenki = 2;

        // The order of the looks is the same in each backdrop and lightPicture call: lit, dark,
        // the projector's beam, the beam with the film. A picture in the wrong place would show
        // under the wrong light.
        backdrop({"img/vesk/ue_a_light.jpg", "img/vesk/ue_a.jpg", "img/vesk/ue_a_g_light.jpg",
                  "img/vesk/ue_a_film.jpg"});
        // Just the first two looks are given; the projector's lid below spells the other two out
        // as empty braces. Either way no picture is named for the beam.
        lightPicture({{"img/vesk/ue_a_light_bottle.jpg", {0, 238, 92.5, 82}},
                      {"img/vesk/ue_a_bottle.jpg", {0, 239.5, 90.5, 80.5}}},
                     [&r] { return r.item_bottle == 0; });
        lightPicture({{"img/vesk/ue_a_light_inkk.jpg", {233.5, 209.5, 59, 37}},
                      {"img/vesk/ue_a_inkk.jpg", {231.5, 204.5, 62.5, 41.5}}},
                     [&r] { return r.ue_a_ink == 0; });
        // The same flag hides the photo on wall B, where it is seen from another side. Things to
        // pick up are drawn while their flag is 0, things that have been opened or fitted while it
        // is 1.
        lightPicture({{"img/vesk/ue_a_light_picture.jpg", {371, 239.5, 43.5, 48}},
                      {"img/vesk/ue_a_picture.jpg", {370.5, 232, 51, 57}}},
                     [&r] { return r.item_picture == 0; });
        lightPicture({{"img/vesk/ue_a_light_gentoukiki.jpg", {308, 116.5, 52.5, 58}},
                      {"img/vesk/ue_a_gentoukiki.jpg", {303.5, 116.5, 60.5, 56}},
                      {},
                      {}},
                     [&r] { return r.ue_a_gentouki_huta == 1; });
        // Comes after the pictures so that it lies over them; a picture added below this line
        // would not be dimmed.
        darkeningLayer();

        // The empty condition leaves this link live in the dark too, so the way down doesn't
        // depend on a light.
        link({120, 190, 100, 70}, {}, "scene.vesk.ue_a_kaidan");
        // The beam is enough to reach the projector. With the beam but no carried light, this link
        // and the stairs work while the box and the ink don't.
        link({275, 105, 90, 75}, light().whenLitOrBeam(), "scene.vesk.ue_a_gentouki");
        // This scene is shared: wall B links to it as well, so a change to it shows from both
        // walls.
        link({320, 180, 85, 90}, light().whenLit(), "scene.vesk.ue_b_box");
        link({220, 195, 80, 65}, light().whenLit(), "scene.vesk.ue_a_ink");
        // Previous wall first, next wall second. The four calls form the ring A, B, C, D and back
        // to A, so a wall put in between means changing both neighbours.
        wallArrows("scene.vesk.ue_d", "scene.vesk.ue_b");
    }
};

class WallB : public UpperWall
{
  public:
    explicit WallB(Context& c) : UpperWall(c) {}

  private:
    void build() override
    {
        ctx.engine.console().line("ue_b");
        auto& r = record();
        r.ue_b_tikudenki = 0;

        backdrop({"img/vesk/ue_b_light.jpg", "img/vesk/ue_b.jpg", "img/vesk/ue_b_g_light.jpg",
                  "img/vesk/ue_b_g_light_film.jpg"});
        // The door of wall C, seen from the side. Each look has its own rectangle because the
        // images are cut differently, yet all four end at the right edge: 371 + 109 and 358.5 +
        // 121.5 both give 480.
        lightPicture({{"img/vesk/ue_b_light_open.jpg", {371, 0, 109, 320}},
                      {"img/vesk/ue_b_open.jpg", {358.5, 0, 121.5, 320}},
                      {"img/vesk/ue_b_g_light_open.jpg", {369.5, 0, 110.5, 320}},
                      {"img/vesk/ue_b_g_light_film_open.jpg", {365.5, 0, 114.5, 320}}},
                     [&r] { return r.ue_c_door == 1; });
        lightPicture({{"img/vesk/ue_b_light_picture.jpg", {181.5, 218, 46.5, 37}},
                      {"img/vesk/ue_b_picture.jpg", {185, 214.5, 48, 38}},
                      {"img/vesk/ue_b_g_light_picture.jpg", {188, 213.5, 35.5, 41}},
                      {"img/vesk/ue_b_g_light_film_picture.jpg", {180, 217, 48.5, 43}}},
                     [&r] { return r.item_picture == 0; });
        // Wall C shows the handle under the same flag, so it appears on both walls at once.
        lightPicture({{"img/vesk/ue_b_light_handle.jpg", {274, 106.5, 44, 41.5}},
                      {"img/vesk/ue_b_handle.jpg", {283, 111.5, 30.5, 39}},
                      {},
                      {}},
                     [&r] { return r.tikudenki_handle == 1; });
        lightPicture({{"img/vesk/ue_b_light_g_open.jpg", {46, 105, 58.5, 59.5}},
                      {"img/vesk/ue_b_g_open.jpg", {33, 94, 71.5, 69.5}},
                      {},
                      {}},
                     [&r] { return r.ue_a_gentouki_huta == 1; });
        darkeningLayer();

        link({110, 160, 100, 110}, light().whenLit(), "scene.vesk.ue_b_box");
        link({260, 100, 150, 90}, light().whenLit(), "scene.vesk.ue_b_tikudenki");
        wallArrows("scene.vesk.ue_a", "scene.vesk.ue_c");
    }
};

class WallC : public UpperWall
{
  public:
    explicit WallC(Context& c) : UpperWall(c) {}

  private:
    void build() override
    {
        ctx.engine.console().line("ue_c");
        auto& r = record();
        r.ue_b_tikudenki = 1;
        // Serves only to choose the hole's dark picture below. The candle picture and the link ask
        // candleInHolder anew each time.
        const bool inHolder = candleInHolder(r);
        // A plain value which the conditions below capture by copy. Captured by reference, it
        // would be gone once build returns, whereas r refers to the record and stays good.
        const bool lit = light().lit();

        // The wall is laid down twice with the rain between: this opaque one behind, then the PNG
        // one in front, which lets the rain through only at its openings. Swapping the calls would
        // put the rain over the wall or hide it.
        backdrop({"img/vesk/ue_c_light.jpg", "img/vesk/ue_c.jpg", "img/vesk/ue_c_g_light.jpg",
                  "img/vesk/ue_c_film.jpg"});
        // The rain outside, seen through the window and the door's openings.
        downpour("particle/vesk_ue.json", "particle/vesk_c_door.png", 0.4, 0.4);
        backdrop({"img/vesk/ue_c_light.png", "img/vesk/ue_c.png", "img/vesk/ue_c_g_light.png",
                  "img/vesk/ue_c_film.png"});
        lightPicture({{"img/vesk/ue_c_light_d.png", {184.5, 80.5, 113.5, 161}},
                      {"img/vesk/ue_c_d.png", {187.5, 76.5, 107.5, 163.5}},
                      {"img/vesk/ue_c_g_d_light.png", {180, 74.5, 123.5, 168.5}},
                      {"img/vesk/ue_c_film_door.png", {194, 88, 93, 146.5}}},
                     [&r] { return r.ue_c_door == 0; });
        // Counterpart of the picture above: the flag is 0 for the shut door and 1 for the open
        // one, so just one of the two shows.
        lightPicture({{"img/vesk/ue_c_light_d_open.png", {137, 55, 72, 207.5}},
                      {"img/vesk/ue_c_d_open.png", {127, 73.5, 85, 197.5}},
                      {"img/vesk/ue_c_g_light_open.png", {125.5, 73.5, 88.5, 195}},
                      {"img/vesk/ue_c_film_open.png", {113.5, 58.5, 97.5, 205}}},
                     [&r] { return r.ue_c_door == 1; });
        picture("img/vesk/ue_c_rousoku.png", {265, 48.5, 137, 142}).showWhile([&r] {
            return candleInHolder(r);
        });
        // In the dark the candle beside it lights the hole.
        const Still darkHole = inHolder ? Still{"img/vesk/ue_c_rousoku_hole.jpg", {359.5, 126, 40.5, 41}}
                                        : Still{"img/vesk/ue_c_hole.jpg", {360, 125, 37.5, 39}};
        // Only the dark look depends on the candle: with the candle in its holder the picture at
        // 359.5, 126 is used, otherwise the one at 360, 125. The other three looks stay the same.
        lightPicture({{"img/vesk/ue_c_light_hole.jpg", {359, 129, 37.5, 32.5}},
                      darkHole,
                      {"img/vesk/ue_c_g_light_hole.jpg", {359.5, 126.5, 35, 37.5}},
                      {"img/vesk/ue_c_film_hole.jpg", {358.5, 122.5, 34, 36.5}}},
                     [&r] { return r.ue_d_hole == 1; });
        // The point falls inside the candle picture above, which spans x 265 to 402 and y 48.5 to
        // 190.5. Move the two together.
        candleFlame(323.8, 128.5);
        picture("img/vesk/ue_c_handle_light.jpg", {67, 132.5, 37.5, 42.5}).showWhile([&r] {
            return r.tikudenki_handle == 1;
        });
        lightPicture({{"img/vesk/ue_c_light_bottle.jpg", {389, 239.5, 91, 80.5}},
                      {"img/vesk/ue_c_bottle.jpg", {399.5, 251, 80.5, 69}}},
                     [&r] { return r.item_bottle == 0; });
        darkeningLayer();

        link({180, 70, 110, 190}, {}, "scene.vesk.ue_c_door");
        // In the dark the burning candle makes its own place reachable: no light and an empty
        // holder leaves the link dead, no light and the candle in the holder makes it live.
        link(
            {291, 95, 68, 80}, [&r, lit] { return lit || candleInHolder(r); }, "scene.vesk.ue_c_rousoku");
        link({50, 120, 90, 90}, light().whenLit(), "scene.vesk.ue_b_tikudenki");
        link({290, 190, 80, 60}, light().whenLit(), "scene.vesk.ue_c_water");
        // The photo shows where the hole is.
        link(
            {360, 130, 30, 30}, [&r, lit] { return lit && r.item_picture == 1; }, "scene.vesk.ue_d_hole");
        wallArrows("scene.vesk.ue_b", "scene.vesk.ue_d");
    }
};

class WallD : public UpperWall
{
  public:
    explicit WallD(Context& c) : UpperWall(c) {}

  private:
    void build() override
    {
        ctx.engine.console().line("ue_d");
        auto& r = record();
        const bool lit = light().lit();
        const Still bricks{"img/vesk/ue_d_angouki.jpg", {71.5, 100.5, 59.5, 39.5}};

        backdrop({"img/vesk/ue_d_light.jpg", "img/vesk/ue_d.jpg", "img/vesk/ue_d_g_light.jpg",
                  "img/vesk/ue_d_g_light_film.jpg"});
        // Drawn before the bricks, since it covers their place: it reaches to x 154.5, and they
        // end at 131 or 135.
        picture("img/vesk/ue_d_rousoku.jpg", {0, 0, 154.5, 187}).showWhile([&r] {
            return candleInHolder(r);
        });
        // Shown while the flag is 0, the reverse of wall C, which draws the hole once the flag is
        // 1. As there, the candle changes only the dark look.
        lightPicture(
            {{"img/vesk/ue_d_light_angouki.jpg", {72, 103, 67, 41}},
             candleInHolder(r) ? Still{"img/vesk/ue_d_rousoku_angouki.jpg", {77.5, 102, 57.5, 41}} : bricks,
             bricks,
             bricks},
            [&r] { return r.ue_d_hole == 0; });
        lightPicture({{"img/vesk/ue_d_light_bottle.jpg", {189, 189.5, 48.5, 77.5}},
                      {"img/vesk/ue_d_bottle.jpg", {201.5, 200, 25.5, 50}}},
                     [&r] { return r.item_bottle == 0; });
        candleFlame(11.5, 100.8);
        darkeningLayer();

        link({120, 185, 120, 85}, light().whenLit(), "scene.vesk.ue_d_box");
        // Stays reachable by the beam alone, because the projector throws its picture on this
        // wall.
        link({150, 65, 160, 120}, light().whenLitOrBeam(), "scene.vesk.ue_d_wall");
        // The same scene and the same terms as on wall C: a light and the photo in the record.
        link(
            {80, 105, 50, 30}, [&r, lit] { return lit && r.item_picture == 1; }, "scene.vesk.ue_d_hole");
        wallArrows("scene.vesk.ue_c", "scene.vesk.ue_a");
    }
};

// The stairs down to the side room, found even in the dark.
class Stairs : public LitView
{
  public:
    explicit Stairs(Context& c) : LitView(c, weather::upperFloor, upperFloor) {}

  private:
    void build() override
    {
        backdrop({"img/vesk/ue_a_kaidan_light.jpg", "img/vesk/ue_a_kaidan.jpg"});
        darkeningLayer();
        // The area is tilted to follow the slanting stairs, so its rectangle gives the size and
        // place before the turn.
        area({140, 80, 210, 150}).turned(18).onRelease([this] {
            play(sounds.hasigo_noboru_sound, 5);
            play(sounds.hasigo_noboru2_sound, 6);
            // The climb down is a cut-scene, which lifts the lock at its end.
            lock();
            goDirectly("scene.vesk.anim_ue_to_sita");
        });
        backArrow("scene.vesk.ue_a");
    }
};

} // namespace

void addUpperFloorWalls(Context& ctx)
{
    // The names must match the strings in the links, arrows and back arrows exactly, as nothing
    // here ties them together at compile time.
    addView<WallA>(ctx, "scene.vesk.ue_a");
    addView<WallB>(ctx, "scene.vesk.ue_b");
    addView<WallC>(ctx, "scene.vesk.ue_c");
    addView<WallD>(ctx, "scene.vesk.ue_d");
    addView<Stairs>(ctx, "scene.vesk.ue_a_kaidan");
}

} // namespace vesk::game
