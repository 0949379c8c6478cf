// Wall C of the main room and the connecting door to the side room, with its keyhole and the
// moon picture on it.
#include "game/scene/key_close_up.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

constexpr Weather here = weather::house;

// The pictures and areas depend on record values that other views also change, so the conditions
// read the record when they are called instead of copying it here.
class MainC : public View
{
  public:
    explicit MainC(Context& c) : View(c, here) {}

  private:
    void build() override
    {
        const auto& r = record();
        picture("img/vesk/main_c_open.jpg").showWhile([&r] { return r.main_c_door == 1; });
        picture("img/vesk/main_c.jpg").showWhile([&r] { return r.main_c_door != 1; });
        // The two sand pictures exclude each other through main_c_sand_bag, 1 for this one and 0
        // for the next; with main_c_sand not 1, neither shows.
        picture("img/vesk/main_c__sand.jpg", {88.5, 194.5, 111.5, 53.5}).showWhile([&r] {
            return r.main_c_sand == 1 && r.main_c_sand_bag == 1;
        });
        picture("img/vesk/main_c__sand_yama.jpg", {91.5, 200, 99.5, 41}).showWhile([&r] {
            return r.main_c_sand == 1 && r.main_c_sand_bag == 0;
        });
        picture("img/vesk/main_c_totte.jpg", {451.5, 187.5, 28.5, 33.5}).showWhile([&r] {
            return r.main_d_desk_totte != 0;
        });

        area({289, 45, 105, 200}).onRelease([this] { go("scene.vesk.main_c_door"); });
        area({90, 200, 107, 70}).onRelease([this] { go("scene.vesk.main_c_sand"); });
        area({180, 89, 109, 110}).onRelease([this] { go("scene.vesk.main_c_suidou"); });
        area({102, 70, 70, 85}).onRelease([this] { go("scene.vesk.main_c_picture"); });
        // The floor spot answers only once main_c_floor_flag is no longer 0; the other areas of
        // this wall are live from the start.
        area({213, 245, 60, 25}).liveWhile([&r] { return r.main_c_floor_flag != 0; }).onRelease([this] {
            go("scene.vesk.main_c_floor");
        });
        wallArrows("scene.vesk.main_b", "scene.vesk.main_d");
    }
};

// The connecting door: it rattles until the door key has turned, then opens and shuts at will.
class MainCDoor : public View
{
  public:
    explicit MainCDoor(Context& c) : View(c, here) {}

  private:
    void build() override
    {
        auto& r = record();
        // Both conditions look at main_c_door alone. Whether the key has turned is a separate
        // value, main_c_door_key, so a door that is unlocked can still be shut.
        const auto open = [&r] { return r.main_c_door == 1; };
        const auto shut = [&r] { return r.main_c_door != 1; };

        picture("img/vesk/main_c_door.jpg");
        // Starts invisible and is handed to rattles below, which uses it for the locked door; the
        // fully open picture is added after it and covers it.
        const Picture ajar = picture("img/vesk/main_c_door_tyotto.jpg", {131, 0, 250, 320});
        ajar.alpha(0);
        picture("img/vesk/main_c_door_open.jpg", {139.5, 0, 235, 320}).showWhile(open);

        // The release handler has no key test of its own: the condition given to rattles is the
        // only place here where main_c_door_key == 0 is checked for the handle.
        area({150, 120, 80, 70})
            .liveWhile(shut)
            .rattles(
                ajar, {&sounds.c_door_tyotto_sound}, [&r] { return r.main_c_door_key == 0; },
                &sounds.driver_put_sound)
            .onRelease([this, &r] {
                play(sounds.c_door_open_sound);
                r.main_c_door = 1;
            });
        // The open door is split at x = 294: the left part leads through to the side room, the
        // right part shuts the door again.
        area({140, 0, 154, 270}).liveWhile(open).onRelease([this] { go("scene.vesk.sub_a"); });
        area({295, 0, 70, 270}).liveWhile(open).onRelease([this, &r] {
            play(sounds.door_close_sound);
            r.main_c_door = 0;
        });
        // Limited to the shut door because it overlaps both areas of the open door.
        area({213, 0, 100, 100}).liveWhile(shut).onRelease([this] { go("scene.vesk.main_c_door_moon"); });
        // The panel stays open, so that a door key selected here can be used at the keyhole at once.
        area({155, 190, 70, 70})
            .liveWhile([&r] { return r.main_c_door != 1 && r.main_c_door_key == 0; })
            .onRelease([this] { goKeepingPanel("scene.vesk.main_c_door_key"); });
        area({0, 10, 120, 80}).onRelease([this] { go("scene.vesk.main_c_water"); });
        backArrow("scene.vesk.main_c");
    }
};

// Describes the keyhole for KeyCloseUp as plain data. The flag is a pointer to the record member
// that the door view above tests, which ties the two views together. The sound entries are
// addresses inside the given Sounds, so that object must outlive the result.
KeyHole doorKey(const Sounds& sounds)
{
    return {
        .key = Item::DoorKey,
        .flag = &Record::main_c_door_key,
        .parent = "scene.vesk.main_c_door",
        .background = "img/vesk/main_c_door_key.jpg",
        .keyhole = {195, 40, 120, 120},
        .turn = {205, 50, 120, 120},
        .inserted = {"img/vesk/item_door_key_gamen2.jpg", {230, 64.5, 71, 92.5}},
        .turned = {"img/vesk/item_door_key_gamen3.jpg", {214, 51, 94, 108}},
        .further = {},
        .fades = {{1, 0, 400, 150}},
        .insertSound = {&sounds.key_sasu_sound},
        .turnSound = {&sounds.key2_sound},
    };
}

// Adds no behaviour of its own; the close-up is driven by the description passed to the base
// class.
class MainCDoorKey : public KeyCloseUp
{
  public:
    explicit MainCDoorKey(Context& c) : KeyCloseUp(c, here, doorKey(c.sounds)) {}
};

class MainCDoorMoon : public View
{
  public:
    explicit MainCDoorMoon(Context& c) : View(c, here) {}

  private:
    void build() override
    {
        picture("img/vesk/main_c_door_moon.jpg");
        backArrow("scene.vesk.main_c_door");
    }
};

} // namespace

// The names given here must match the strings used in go, goKeepingPanel, backArrow and the key's
// parent entry, since the views refer to each other only by these strings.
void addMainRoomWallC(Context& ctx)
{
    addView<MainC>(ctx, "scene.vesk.main_c");
    addView<MainCDoor>(ctx, "scene.vesk.main_c_door");
    addView<MainCDoorKey>(ctx, "scene.vesk.main_c_door_key");
    addView<MainCDoorMoon>(ctx, "scene.vesk.main_c_door_moon");
}

} // namespace vesk::game
