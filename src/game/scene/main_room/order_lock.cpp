// The wall B box and the order lock on its front. The open box holds the door key.
#include "game/scene/main_room/wall_b_locks.hpp"
#include "game/scene/views.hpp"

#include <array>

namespace vesk::game {

namespace {

constexpr engine::Rect doorKey{165, 125, 80, 80};

class MainBBox : public View
{
  public:
    explicit MainBBox(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        const auto open = [this] { return open_; };
        const auto keyThere = [this, &r] { return open_ && r.item_door_key == 0; };

        picture("img/vesk/main_b_box.jpg");
        picture("img/vesk/main_b_box_open.jpg").showWhile(open);
        picture("img/vesk/item_door_key_gamen.jpg", doorKey).showWhile(keyThere);

        // Shown shut on every entry, also once unlocked; while locked the lid does nothing.
        area({85, 40, 340, 170}).turned(-6).liveWhile([this] { return !open_; }).onRelease([this, &r] {
            if (r.main_b_box_key != 1)
                return;
            play(sounds.treasure_open_sound);
            open_ = true;
        });
        area({225, 167, 85, 80})
            .turned(-3)
            .liveWhile([&r] { return r.main_b_box_key == 0; })
            .onRelease([this] { go("scene.vesk.main_b_box_key"); });
        area({75, -10, 347, 110}).turned(-5).liveWhile(open).onRelease([this] {
            play(sounds.treasure_close_sound);
            open_ = false;
        });
        area(doorKey).liveWhile(keyThere).onRelease(
            [this] { pickUp(Item::DoorKey, "img/vesk/items/item_door_key.png", 200, 200); });
        backArrow("scene.vesk.main_b");
    }

    bool open_ = false;
};

// The sixteen switches of the keypad, row by row: each row's top and height, then each
// switch's left and width. The pad is drawn in perspective, so the rows narrow downwards.
struct PadRow
{
    double top, height;
    std::array<std::pair<double, double>, 4> switches;
};
constexpr std::array<PadRow, 4> pad{{
    {45.5, 54, {{{134, 55}, {189.5, 52}, {242, 52}, {294, 54}}}},
    {100, 49, {{{137, 52}, {189.5, 50}, {240, 50}, {291, 51}}}},
    {150, 44, {{{143, 50}, {193, 48}, {241, 47}, {288, 50}}}},
    {194, 44, {{{146, 47.5}, {194, 47.5}, {242, 45}, {287, 47}}}},
}};

class MainBBoxKey : public View
{
  public:
    explicit MainBBoxKey(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        picture("img/vesk/main_b_box_key.jpg");
        std::array<engine::Rect, 16> rects{};
        for (std::size_t row = 0; row < pad.size(); ++row)
            for (std::size_t col = 0; col < 4; ++col) {
                const auto [left, width] = pad[row].switches[col];
                rects[row * 4 + col] = {left, pad[row].top, width, pad[row].height};
            }
        // A pressed switch shows the base through, and takes no second finger while held.
        for (std::size_t i = 0; i < rects.size(); ++i)
            picture("img/vesk/main_b_box_key_switch" + std::to_string(i + 1) + ".jpg", rects[i])
                .showWhile([this, i] { return !pressed_[i]; });
        for (std::size_t i = 0; i < rects.size(); ++i)
            area(rects[i])
                .liveWhile([this, i] { return !pressed_[i]; })
                .onPhase(
                    [this, i](const engine::ButtonEvent& e) { touch(static_cast<int>(i) + 1, e.phase); });
        backArrow("scene.vesk.main_b_box");
    }

    void touch(int n, engine::Phase phase)
    {
        bool& pressed = pressed_[static_cast<std::size_t>(n - 1)];
        if (phase != engine::Phase::Began) {
            // Moved, lifted, or cancelled (as when a blocker comes up): up again, or it stays dead.
            // The switch that opened the lock stays in until the view is left.
            if (!opened_)
                pressed = false;
            return;
        }
        play(sounds.treasure_switch_sound);
        pressed = true;
        if (lock_.press(n))
            open();
    }

    void open()
    {
        opened_ = true;
        lock(); // closing the panel writes the record as it stood
        record().state(Item::JoinedNotes) = 0;
        record().main_b_box_key = 1;
        play(sounds.key_open_sound);
        after(700, [this] {
            unlock();
            goDirectly("scene.vesk.main_b_box");
        });
    }

    OrderLock lock_;
    std::array<bool, 16> pressed_{};
    bool opened_ = false;
};

} // namespace

void addWallBBox(Context& ctx)
{
    addView<MainBBox>(ctx, "scene.vesk.main_b_box");
    addView<MainBBoxKey>(ctx, "scene.vesk.main_b_box_key");
}

} // namespace vesk::game
