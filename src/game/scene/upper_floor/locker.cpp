// The locker in the corner of upper walls A and B, with the photo on top and the lantern inside,
// and the switch lock that keeps it shut.
#include "locker.hpp"

#include "game/scene/views.hpp"

#include <string>

namespace vesk::game {

namespace {

// The locker view and its switch lock meet in one saved flag, ue_b_box_key. BoxSwitchLock keeps
// the entry, and SwitchLock draws it, feeds it presses and sets the flag when the bar finds the
// entry right. From then on the locker's door opens instead of rattling. Whether the door stands
// open decides what can be taken: the photo while it is shut, the lantern while it is open.
constexpr const char* locker = "scene.vesk.ue_b_box";
constexpr const char* switchLock = "scene.vesk.ue_b_box_key";
// Tested against ue_b_tikudenki, the same field the accumulator's overview uses for its way back;
// any other value leads to wall B.
constexpr int fromWallA = 2;

class Locker : public View
{
  public:
    explicit Locker(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        auto& r = record();
        const auto open = [this] { return open_; };
        const auto shut = [this] { return !open_; };
        const auto locked = [&r] { return r.ue_b_box_key == 0; };
        // The open door's picture spans x 159 to 480 and so covers the photo at 320.5 to 375; the
        // photo is therefore shown and taken only while the door is shut.
        const auto photoThere = [this, &r] { return !open_ && r.item_picture == 0; };
        const auto lanternThere = [this, &r] { return open_ && r.item_kantera == 0; };

        picture("img/vesk/ue_b_box.jpg");
        const Picture ajar = picture("img/vesk/ue_b_box_tyotto.jpg", {164, 66.5, 175.5, 203}).alpha(0);
        picture("img/vesk/item_picture_gamen.jpg", {320.5, 158, 54.5, 57.5}).showWhile(photoThere);
        picture("img/vesk/ue_b_box_open.jpg", {159, 56, 321, 264}).showWhile(open);
        picture("img/vesk/item_kantera_gamen.jpg", {207, 112.5, 96, 123}).showWhile(lanternThere);
        darkening(0.5);

        area({170, 195, 80, 65}).liveWhile(locked).onRelease([this] { go(switchLock); });
        // The release handler does not test the lock itself. The locked condition given to
        // rattles, along with the ajar picture, has to cover that case.
        area({160, 120, 80, 80})
            .liveWhile(shut)
            .rattles(ajar, {&sounds.locker_tyotto_sound}, locked)
            .onRelease([this] {
                play(sounds.locker_open_sound);
                open_ = true;
            });
        // Before its turn this area overlaps the photo's, but one needs the door open and the
        // other needs it shut.
        area({310, 100, 160, 190}).turned(8).liveWhile(open).onRelease([this] {
            play(sounds.locker_close_sound);
            open_ = false;
        });
        area({205, 115, 105, 120}).liveWhile(lanternThere).onRelease([this] {
            pickUp(Item::Lantern, "img/vesk/items/item_kantera.png", 200, 200);
        });
        area({305, 145, 80, 80}).liveWhile(photoThere).onRelease([this] {
            pickUp(Item::Photo, "img/vesk/items/item_picture1.png", 270, 180);
        });
        backArrow(
            [this] { return record().ue_b_tikudenki == fromWallA ? "scene.vesk.ue_a" : "scene.vesk.ue_b"; });
    }

    // Held by the view and not by the record: unlocking is saved, the door's position is not.
    bool open_ = false;
};

class SwitchLock : public View
{
  public:
    explicit SwitchLock(Context& c) : View(c, weather::upperFloor) {}

  private:
    // The drawn place and the touch area are kept apart because they differ: switch 1 is drawn
    // 55.5 by 48.5 but answers over 53 by 55.
    struct Control
    {
        engine::Rect picture;
        engine::Rect area;
    };
    static constexpr Control switchPlaces[BoxSwitchLock::switches] = {
        {{73, 95.5, 55.5, 48.5}, {75, 90, 53, 55}},     {{127, 90.5, 48, 51.5}, {129, 90, 45, 55}},
        {{175, 94.5, 45.5, 47}, {175, 90, 45, 55}},     {{220.5, 93, 42, 49.5}, {220, 90, 44, 55}},
        {{264, 92.5, 43, 51}, {264, 90, 44, 55}},       {{307.5, 93.5, 45.5, 49.5}, {308, 90, 45, 55}},
        {{353.5, 92.5, 49.5, 50.5}, {355, 90, 47, 55}},
    };
    static constexpr Control enterBar{{157, 146.5, 165.5, 46.5}, {155, 145, 170, 50}};
    static constexpr double openingMs = 600;
    static constexpr double resetMs = 300;

    void build() override
    {
        picture("img/vesk/ue_b_box_key.jpg");
        // Each picture is a switch in its raised position, so hiding it shows the switch pressed.
        // Since down holds a single number, pressing another switch brings the last one up again.
        for (int k = 1; k <= BoxSwitchLock::switches; ++k)
            picture("img/vesk/ue_b_box_switch" + std::to_string(k) + ".jpg", place(k).picture)
                .showWhile([this, k] { return lock_.down != k; });
        const auto barUp = [this] { return !entered_; };
        picture("img/vesk/ue_b_box_enter.jpg", enterBar.picture).showWhile(barUp);
        darkening(0.5);

        for (int k = 1; k <= BoxSwitchLock::switches; ++k)
            area(place(k).area).liveWhile([this, k] { return lock_.canPress(k); }).onRelease([this, k] {
                play(sounds.locker_switch_sound, clicks_);
                // Pressing 7, 2, 1, 5 takes progress from 0 to 4. Pressing 7 and then 1 sets it to
                // 10, past the end of the answer, so no later press can match; a fifth press after
                // a right entry spoils it the same way.
                lock_.press(k);
            });
        area(enterBar.area).liveWhile(barUp).onRelease([this] { pressBar(); });
        backArrow(locker);
    }

    static const Control& place(int k) { return switchPlaces[k - 1]; }

    // entered_ hides the bar and makes its area dead at once. It is set back only after a refusal;
    // on success it stays set while the view gives way to the locker.
    void pressBar()
    {
        play(sounds.locker_switch_sound, clicks_);
        ctx.no_click->toFront();
        entered_ = true;
        // A right entry with the rope not yet burnt is refused and cleared exactly like a wrong
        // one.
        if (lock_.opens(record().sub_d_shelf_himo == 1)) {
            lock();
            play(sounds.key_open_sound, 8);
            auto& r = record();
            r.ue_b_box_key = 1;
            // Both hints have served, held or not.
            r.state(Item::PaperScrap) = 0;
            r.state(Item::Book) = 0;
            after(openingMs, [this] {
                unlock();
                go(locker);
            });
        } else {
            // After 300 ms the reset sets both progress and down to 0, so the pressed switch comes
            // up together with the bar and the next entry starts from its first switch.
            after(resetMs, [this] {
                lock_.reset();
                shortUnlock();
                play(sounds.locker_switch3_sound, 9);
                entered_ = false;
            });
        }
    }

    BoxSwitchLock lock_;
    bool entered_ = false;
    ChannelCycle clicks_{1, 5};
};

} // namespace

void addUpperFloorLocker(Context& ctx)
{
    addView<Locker>(ctx, locker);
    addView<SwitchLock>(ctx, switchLock);
}

} // namespace vesk::game
