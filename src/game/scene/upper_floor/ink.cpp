// The ink spilled on the floor by upper wall A. Only a dry cloth takes it up.
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

constexpr engine::Rect inkArea{110, 20, 270, 250};

class UeAInk : public View
{
  public:
    explicit UeAInk(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        auto& r = record();
        const auto spilled = [&r] { return r.ue_a_ink == 0; };

        picture("img/vesk/ue_a_ink_nasi.jpg");
        // Faded by the wipe itself, so it is set once here rather than bound to the record.
        const Picture ink = picture("img/vesk/ue_a_ink.jpg").alpha(spilled() ? 1 : 0);
        darkening(0.5);

        area(inkArea).liveWhile(spilled).onRelease([this, ink] {
            if (selected() == number(Item::Cloth))
                wipe(ink);
            else if (selected() == number(Item::WetCloth))
                message("用干燥的布擦一擦・・・");
            else
                message("墨水洒出来了・・・");
        });
        backArrow("scene.vesk.ue_a");
    }

    void wipe(const Picture& ink)
    {
        lock();
        play(sounds.ink_sound, 1);
        play(sounds.ink2_sound, 2);
        messageOut(500);
        record().state(Item::Cloth) = 0;
        record().ue_a_ink = 1;
        fade(ink.ptr(), 0, 1000, 1200, engine::Easing::InSine, [this] { unlock(); });
    }
};

} // namespace

void addUpperFloorInk(Context& ctx)
{
    addView<UeAInk>(ctx, "scene.vesk.ue_a_ink");
}

} // namespace vesk::game
