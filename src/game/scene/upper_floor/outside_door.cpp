// The outside door on wall C, out to the roof: the door itself, its keyhole and the corner
// behind it where the cross bit lies.
#include "engine/sprites.hpp"
#include "game/scene/key_close_up.hpp"
#include "game/scene/light.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// Three views work on two saved flags: ue_c_door_key says the door is unlocked, ue_c_door that it
// stands open. The keyhole view is given the first flag through rustyKey, and the door view
// changes the second. Walking out, shutting the door and visiting the corner need both. The door
// view reads the light once, at build, and from it chooses pictures and decides what can be
// reached. On the way out, a carried lit candle leads through a cut-scene; otherwise the roof
// scene follows directly.
constexpr const char* doorView = "scene.vesk.ue_c_door";

class OutsideDoor : public View
{
  public:
    explicit OutsideDoor(Context& c) : View(c, weather::outsideDoor) {}

  private:
    void build() override
    {
        auto& r = record();
        const LightState light = LightState::upperFloor(r);
        lit_ = light.lit();
        // Refers to the local light, so it may be used only while build runs. Conditions that
        // outlive build capture a copy of lit_ or read the member instead.
        const auto pick = [&light](const char* lit, const char* dark) {
            return light.pick(ByLight{lit, dark});
        };

        const auto open = [&r] { return r.ue_c_door == 1; };
        const auto isShut = [&r] { return r.ue_c_door == 0; };
        // Opening sets ue_c_door only when the key flag is 1, and the areas that use the open
        // doorway test both flags again.
        const auto unlockedOpen = [&r] { return r.ue_c_door_key == 1 && r.ue_c_door == 1; };
        const bool inHolder = candleInHolder(r);

        picture(pick("img/vesk/ue_c_door_light_back.jpg", "img/vesk/ue_c_door_back.jpg"));
        // Added between the background and the door's surroundings, so the rain falls behind the
        // frame and not over it.
        downpour("particle/vesk_c_door.json", "particle/vesk_c_door.png", 0.5, 0.4);
        picture(pick("img/vesk/ue_c_door_light.png", "img/vesk/ue_c_door.png"));
        // Path and place are chosen as one, because the lit and dark pictures differ in size: 186
        // by 273 against 174.5 by 259. A picture with the other's rectangle would be stretched and
        // misplaced.
        const Still shut = light.pick(ByLight<Still>{{"img/vesk/ue_c_door_door_l.png", {145.5, 20, 186, 273}},
                                                     {"img/vesk/ue_c_door_door.png", {151, 27, 174.5, 259}}});
        picture(shut.path, shut.rect).showWhile(isShut);
        const Still openDoor =
            light.pick(ByLight<Still>{{"img/vesk/ue_c_door_light_open.png", {0, 0, 181.5, 320}},
                                      {"img/vesk/ue_c_door_open.png", {0, 0, 185.5, 320}}});
        picture(openDoor.path, openDoor.rect).showWhile(open);
        // Too dark to make out behind the door without a light.
        if (lit_)
            picture("img/vesk/item_plus_saki_gamen.jpg", {62, 166, 56, 48.5}).showWhile([this] {
                return bitThere();
            });
        picture("img/vesk/ue_c_door_rousoku.jpg", {315, 0, 165, 218}).showWhile([&r] {
            return candleInHolder(r);
        });
        // The emitter can be null, and the view then does without a flame. The alpha is set once
        // from inHolder, while the candle picture above follows the record.
        if (auto flame = emitter("particle/fireplace2.json", "particle/fireplace2.png", false)) {
            flame->setPosition(412.7, 100.5);
            flame->setAlpha(inHolder ? 1 : 0);
        }
        sparkle_ = sparkleSprite();
        sparkle_->setPosition(93, 192);
        sparkle_->setRotation(30);
        sparkle_->setScale(0.6, 0.6);
        sparkle_->setAlpha(0.6);
        insert(sparkle_);
        darkening(light.darkening());

        area({170, 20, 170, 260}).liveWhile(unlockedOpen).onRelease([this] { walkOut(); });
        // A candle in the holder can be reached by its own flame; an empty holder needs another
        // light.
        area({350, 50, 110, 120})
            .liveWhile([&r, lit = lit_] { return candleInHolder(r) || lit; })
            .onRelease([this] { go("scene.vesk.ue_c_rousoku"); });
        // Covers nearly the same place as the way out above; one needs the door shut and the other
        // needs it open, so a tap can't do both.
        area({150, 10, 180, 260}).liveWhile(isShut).onRelease([this] { doorLeaf(); });
        // Lies within the door leaf's area. A candle in the holder rules it out even when the
        // floor is lit; a tap here then falls to the leaf, which only rattles while locked.
        area({250, 120, 80, 80})
            .liveWhile([&r, lit = lit_] { return r.ue_c_door_key == 0 && lit && !candleInHolder(r); })
            .onRelease([this] { go("scene.vesk.ue_c_door_key"); });
        area({50, 10, 120, 260}).liveWhile(unlockedOpen).onRelease([this] { shutDoor(); });
        // Lies within the area that shuts the door. Without light this one is dead, and a tap on
        // the corner just shuts the door.
        area({50, 165, 70, 80})
            .liveWhile([unlockedOpen, lit = lit_] { return unlockedOpen() && lit; })
            .onRelease([this] { go("scene.vesk.ue_c_door_up"); });
        backArrow("scene.vesk.ue_c");

        // Covers a door that already stands open when the view is built; otherwise doorLeaf starts
        // the sparkle.
        if (bitThere())
            startSparkle();
    }

    // Cancels the sparkle's timer, which repeats with no end of its own and would go on firing
    // after the view is left.
    void leave() override
    {
        messageOut();
        stopSparkle();
    }

    // Shared by the picture and the sparkle, so the sparkle starts only where the bit can be seen:
    // with light, with the door open and with the bit not yet taken.
    bool bitThere() { return lit_ && record().ue_c_door == 1 && record().item_driver_saki == 0; }

    // ue_c_door must be set before bitThere is asked, as bitThere reads that flag; in the other
    // order, opening the door would never start the sparkle. While locked, the door rattles and
    // stays shut.
    void doorLeaf()
    {
        auto& r = record();
        if (r.ue_c_door_key == 1) {
            play(sounds.soto_door_open_sound, 1);
            r.ue_c_door = 1;
            if (bitThere())
                startSparkle();
        } else {
            play(sounds.soto_door_tyotto_sound, rattle_);
            messageOut();
        }
    }

    // Leaves the key flag alone, so the door opens again without the key.
    void shutDoor()
    {
        play(sounds.soto_door_close_sound, 2);
        stopSparkle();
        record().ue_c_door = 0;
    }

    void walkOut()
    {
        ctx.itemPanelHandler.hide();
        ctx.viewGroup.hide();
        // Asks about the carried candle only. One left in the holder has state 0, and the roof
        // scene follows at once.
        if (record().state(Item::LitCandle) == 1) {
            // The wind outside blows the candle out; the cut-scene shows it and lifts the lock.
            lock();
            goDirectly("scene.vesk.anim_light_to_dark");
        } else {
            goDirectly("scene.vesk.x_a");
        }
    }

    // The cross bit is easy to miss in the corner: a sparkle 300 ms after the door shows it,
    // then every 1500 ms.
    void startSparkle()
    {
        // Ends an earlier run first; otherwise its timer would keep firing after its id had been
        // overwritten.
        stopSparkle();
        sparkleCall_ = after(300, [this] {
            sparkle_->play();
            // The repeating timer's id replaces that of the spent first call, so stopSparkle can
            // cancel whichever of the two is pending.
            sparkleCall_ = every(1500, [this](int) { sparkle_->play(); });
        });
    }

    void stopSparkle()
    {
        if (sparkleCall_)
            cancel(sparkleCall_);
        // 0 stands for no timer, so stopping twice, or before any start, cancels nothing.
        sparkleCall_ = 0;
    }

    bool lit_ = false;
    ChannelCycle rattle_{3, 5};
    std::shared_ptr<engine::Sprite> sparkle_;
    engine::Timers::Id sparkleCall_ = 0;
};

// The keyhole: the rusty key opens the door for good.
KeyHole rustyKey(const Sounds& sounds)
{
    // The flag is the one the door view tests, which is how a turned key unlocks the door. The
    // sound entries are pointers into the sounds passed in, so those must outlive the returned
    // description.
    return {
        .key = Item::RustyKey,
        .flag = &Record::ue_c_door_key,
        .parent = doorView,
        .background = "img/vesk/ue_c_door_key.jpg",
        .keyhole = {197, 90, 90, 90},
        .turn = {197, 90, 90, 90},
        .inserted = {"img/vesk/item_soto_key_gamen3.jpg", {215, 109, 55.5, 74.5}},
        .turned = {"img/vesk/item_soto_key_gamen4.jpg", {210, 105.5, 68.5, 72.5}},
        .further = {},
        .fades = {{1, 0, 400, 150}},
        .insertSound = {&sounds.soto_key_sound, 5},
        .turnSound = {&sounds.soto_key2_sound, 2},
    };
}

class OutsideDoorKey : public KeyCloseUp
{
  public:
    explicit OutsideDoorKey(Context& c) : KeyCloseUp(c, weather::outsideDoor, rustyKey(c.sounds)) {}

  private:
    // The rain goes between the two pictures, so it shows only where the upper one lets it
    // through. Without an emitter both pictures are still drawn.
    void background() override
    {
        picture(hole().background);
        if (auto rain = emitter("particle/vesk_x.json", "particle/vesk_x.png", true)) {
            rain->setPosition(240, 230);
            rain->setAlpha(0.35);
        }
        picture("img/vesk/ue_c_door_key.png");
    }
    // Darkening is left to this later step rather than added in background, so that it also dims
    // the key.
    void overKeys() override { darkening(0.5); }
};

// The corner behind the open door, with the cross bit.
class OutsideDoorCorner : public View
{
  public:
    explicit OutsideDoorCorner(Context& c) : View(c, weather::outsideDoor) {}

  private:
    void build() override
    {
        auto& r = record();
        // Picture and area share this condition, so both go together when the bit is taken; the
        // door view tests the same field and stops showing it too.
        const auto there = [&r] { return r.item_driver_saki == 0; };
        picture("img/vesk/ue_c_door_up.jpg");
        picture("img/vesk/item_driver_saki_gamen.jpg", {148.5, 96, 198.5, 52.5}).showWhile(there);
        darkening(0.5);
        // Its condition hides the bit and the area once it is taken; the menu stays open here.
        area({150, 83, 200, 70}).turned(-5).liveWhile(there).onRelease([this] {
            pickUp(Item::CrossBit, "img/vesk/items/item_driver_saki.png", 200, 200, {}, {}, false);
        });
        backArrow(doorView);
    }
};

} // namespace

// The two literal names must match those the door view passes to go, and doorView is also the
// keyhole's parent.
void addUpperFloorOutsideDoor(Context& ctx)
{
    addView<OutsideDoor>(ctx, doorView);
    addView<OutsideDoorKey>(ctx, "scene.vesk.ue_c_door_key");
    addView<OutsideDoorCorner>(ctx, "scene.vesk.ue_c_door_up");
}

} // namespace vesk::game
