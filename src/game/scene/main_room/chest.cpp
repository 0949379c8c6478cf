// The chest on wall A and its slider lock, which the oil can frees.
#include "game/scene/main_room/wall_a_locks.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

using engine::Property;

// Where the pictures without a given place lie; they are baked to these rectangles.
constexpr engine::Rect sackInChest{140, 80, 200, 120};
constexpr double sliderW = 42, sliderH = 62;

// Where one slider's picture stands at rest, pushed in and stuck. The first goes from y 118 down
// to 153 once oiled, but rusty it gives 3 units, to 121, before it springs back.
struct SliderPlaces
{
    engine::Point rest, pushed, jammed;
};
constexpr SliderPlaces sliderPlaces[] = {
    {{154, 118}, {155, 153}, {154.5, 121}},
    {{223, 118}, {223, 153}, {223, 121}},
    {{290, 118}, {289, 153}, {289.5, 121}},
};

constexpr const char* chestView = "scene.vesk.main_a_box";

class Chest : public View
{
  public:
    explicit Chest(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // Sampled once for the lock area's alpha, while the rattle condition below reads the
        // record afresh whenever it is called.
        const bool lockedAtStart = r.main_a_box_key != 1;
        // Shared by the sack's picture and its tap area, so the two come and go together.
        const auto sackThere = [this, &r] { return open_ && r.item_sand_bag == 0; };

        picture("img/vesk/main_a_box.jpg");
        const Picture lid = picture("img/vesk/main_a_box_tyotto.jpg");
        lid.alpha(0);
        picture("img/vesk/main_a_box_open.jpg").showWhile([this] { return open_; });
        Picture sack = picture("img/vesk/item_sand_bag_gamen.jpg", sackInChest);
        sack.showWhile(sackThere);

        area({90, 30, 345, 180})
            .turned(-4)
            .liveWhile([this] { return !open_; })
            .rattles(lid, {&sounds.sound_close_sound}, [&r] { return r.main_a_box_key != 1; })
            .onRelease([this] {
                play(sounds.sound_open_sound);
                open_ = true;
            });
        area({235, 160, 90, 70}).alpha(lockedAtStart ? 1 : 0).onRelease([this] {
            go("scene.vesk.main_a_box_key");
        });
        area({40, 0, 420, 80}).liveWhile([this] { return open_; }).onRelease([this] {
            play(sounds.sound_close_sound);
            open_ = false;
        });
        area({155, 90, 170, 100}).liveWhile(sackThere).onRelease([this, sack] {
            pickUp(Item::HempSack, "img/vesk/items/item_sand_bag.png", 300, 200, {sack});
        });
        backArrow("scene.vesk.main_a");
    }

    // Kept in the view and not in the record, so a newly made Chest starts with the lid shut.
    bool open_ = false;
};

// Three rusty sliders pushed in their order.
class SliderLockView : public View
{
  public:
    explicit SliderLockView(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        picture("img/vesk/main_a_box_key.jpg");
        for (int k = 0; k < 3; ++k) {
            const engine::Point at = sliderPlaces[k].rest;
            sliders_[static_cast<std::size_t>(k)] =
                picture("img/vesk/main_a_box_key_switch" + std::to_string(k + 1) + ".png",
                        {at.x, at.y, sliderW, sliderH})
                    .ptr();
        }
        // The areas touch without overlapping: for k = 2 the left edge is 140 + 140 = 280, and 280
        // to 350 holds the slider drawn from 290 to 332.
        for (int k = 0; k < 3; ++k)
            area({140 + 70.0 * k, 110, 70, 80}).liveWhile([this] { return !moving_; }).onRelease([this, k] {
                push(k + 1);
            });
        backArrow(chestView);
    }

    // `k` runs from 1 to 3, as rule_ is given it, hence the `k - 1` for the tables. The oil is
    // tested first: once it is in, the selected item no longer matters. Before that a tap either
    // spends the can or jams the slider, and neither reaches rule_.
    void push(int k)
    {
        auto& r = record();
        const SliderPlaces& at = sliderPlaces[k - 1];
        const auto& slider = sliders_[static_cast<std::size_t>(k - 1)];
        if (r.box_oil == 1) {
            const engine::Sound* knock[] = {&sounds.a_wood1_switch_sound, &sounds.a_wood2_switch_sound,
                                            &sounds.a_wood3_switch_sound};
            play(*knock[k - 1]);
            // Asked at the tap, not when the slide ends, so opening can start while the slider
            // still moves.
            const bool opens = rule_.push(k);
            messageOut();
            slide(slider, at.pushed, 250, [this, slider, at] {
                moving_ = false;
                slide(slider, at.rest, 250);
            });
            if (opens)
                open();
        } else if (selected() == number(Item::OilCan)) {
            ctx.itemPanelHandler.hide();
            play(sounds.oil_sasu_sound);
            message("缺少油");
            // One flag serves all three sliders, so a single oiling frees them; the tap that oils
            // moves none.
            r.box_oil = 1;
            r.state(Item::OilCan) = 0;
        } else {
            play(sounds.rust_switch_sound);
            slide(slider, at.jammed, 100, [this, slider, at] {
                message("锈的不能动了・・・");
                moving_ = false;
                slide(slider, at.rest, 150);
            });
        }
    }

    // The sliders take no tap while one goes in; they take taps again as it comes back.
    void slide(const std::shared_ptr<engine::Image>& slider, engine::Point to, double ms,
               std::function<void()> then = {})
    {
        // A `then` given here must clear moving_ itself, or the sliders stay dead; the slides back
        // pass none and leave it alone.
        if (then)
            moving_ = true;
        tween(slider,
              {{{Property::X, to.x}, {Property::Y, to.y}}, ms, 0, engine::Easing::Linear, std::move(then)});
    }

    void open()
    {
        lock();
        play(sounds.key_open2_sound);
        // 1100 ms leaves room for the last slider's 250 ms in and 250 ms back before the view is
        // left.
        after(300 + 800, [this] {
            record().main_a_box_key = 1;
            unlock();
            go(chestView);
        });
    }

    SliderLock rule_;
    std::array<std::shared_ptr<engine::Image>, 3> sliders_;
    bool moving_ = false;
};

} // namespace

void addChest(Context& ctx)
{
    addView<Chest>(ctx, chestView);
    addView<SliderLockView>(ctx, "scene.vesk.main_a_box_key");
}

} // namespace vesk::game
