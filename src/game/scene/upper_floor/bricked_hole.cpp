// The bricked hole between upper walls C and D. The bricks give way to a push and uncover the
// cipher disk.
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

constexpr double brickFadeMs = 400;

class UeDHole : public View
{
  public:
    explicit UeDHole(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        auto& r = record();
        // The disk can be reached only once the bricks have finished falling away.
        open_ = r.ue_d_hole == 1;
        const auto diskThere = [&r] { return r.item_angouban == 0; };

        picture("img/vesk/ue_d_hole.jpg");
        picture("img/vesk/item_angouban_gamen.jpg", {162.5, 98.5, 146, 90}).showWhile(diskThere);
        const double bricks = open_ ? 0 : 1;
        const Picture inner = picture("img/vesk/ue_d_hole_stone2.jpg", {114, 64.5, 250, 144}).alpha(bricks);
        const Picture outer = picture("img/vesk/ue_d_hole_stone1.jpg", {95.5, 45, 288, 194}).alpha(bricks);
        darkening(0.5);

        area({170, 110, 140, 80})
            .liveWhile([this, diskThere] { return open_ && diskThere(); })
            .onRelease([this] { pickUp(Item::CipherDisk, "img/vesk/items/item_angouban.png", 200, 200); });
        area({100, 60, 270, 140})
            .liveWhile([&r] { return r.ue_d_hole == 0; })
            .onRelease([this, inner, outer] { push(inner, outer); });
        backArrow(
            [this] { return previousScene() == "scene.vesk.ue_c" ? "scene.vesk.ue_c" : "scene.vesk.ue_d"; });
    }

    void push(const Picture& inner, const Picture& outer)
    {
        lock();
        play(sounds.renga_osu_sound, 1);
        record().ue_d_hole = 1;
        fade(outer.ptr(), 0, brickFadeMs);
        fade(inner.ptr(), 0, brickFadeMs, brickFadeMs, engine::Easing::Linear, [this] {
            unlock();
            open_ = true;
        });
    }

    bool open_ = false;
};

} // namespace

void addUpperFloorBrickedHole(Context& ctx)
{
    addView<UeDHole>(ctx, "scene.vesk.ue_d_hole");
}

} // namespace vesk::game
