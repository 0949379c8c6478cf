// The front door: its window onto the downpour, its handle and lock plate, the ruler lock
// behind the plate, and the way out of the house.
#include "game/scene/main_room/wall_a_locks.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

using engine::Phase;

// Where the pictures without a given place lie; they are baked to these rectangles.
constexpr engine::Rect doorway{125, 0, 221.5, 320};
constexpr engine::Rect doorUpperScrew{141, 213, 10, 10};
constexpr engine::Rect doorLowerScrew{141, 238, 10, 10};
constexpr engine::Rect doorPictureEdge{0, 54, 70, 125};
constexpr engine::Rect handleUpperScrew{170, 175, 16, 16};
constexpr engine::Rect handleLowerScrew{170, 250, 16, 16};
constexpr engine::Rect handleAjar{0, 0, 480, 320}; // the tug moves the whole door
constexpr engine::Rect plateUpperScrew{109, 25, 30, 30};
constexpr engine::Rect plateLowerScrew{111, 169, 30, 30};
constexpr engine::Rect pressedSwitch{178.5, 161.5, 119, 113};

constexpr const char* frontDoorView = "scene.vesk.main_a_door";
constexpr const char* handleView = "scene.vesk.main_a_door_totte";
constexpr const char* plateView = "scene.vesk.main_a_door_key";
constexpr const char* rulerView = "scene.vesk.main_a_key";

std::string columnImage(int i)
{
    return "img/test/column_" + std::to_string(i) + "_20100.png";
}

// The door seen from the room. It reads last_key when built: locked, the handle leads to the
// close-up; unlocked, the same tap runs open(), after which opened_ makes the doorway live and a
// tap there runs walkOut().
class FrontDoor : public View
{
  public:
    explicit FrontDoor(Context& c) : View(c, weather::frontDoor) {}

  private:
    void build() override
    {
        auto& r = record();
        const bool unlocked = r.last_key == 1;

        picture("img/vesk/main_a_door.jpg", doorway);
        downpour("particle/vesk_c_door.json", "particle/vesk_c_door.png", 0.8, 0.6);
        Picture swing1, swing2;
        // Made before the door picture, so they lie beneath it and show as it fades. On a locked
        // door both stay empty Pictures; the handler below captures them anyway but reaches open()
        // only when unlocked.
        if (unlocked) {
            picture("img/vesk/main_a_door_open.png");
            swing2 = picture("img/vesk/main_a_door_open2.png", {doorway.x, 0, doorway.w, 320});
            swing1 = picture("img/vesk/main_a_door_open1.png", {doorway.x, 0, doorway.w, 320});
            swing2.alpha(0);
            swing1.alpha(0);
        }
        const Picture door = picture("img/vesk/main_a_door.png");
        picture("img/vesk/main_a_neji1.jpg", doorUpperScrew).alpha(r.main_a_door_neji1 == 1 ? 0 : 1);
        picture("img/vesk/main_a_neji2.jpg", doorLowerScrew).alpha(r.main_a_door_neji2 == 1 ? 0 : 1);
        picture("img/vesk/main_a_door_picture.jpg", doorPictureEdge).alpha(r.picture_clean == 1 ? 0.2 : 1);

        area({160, 35, 150, 100}).liveWhile([this] { return !windowUsed_ && !opened_; }).onRelease([this] {
            if (selected() == number(Item::Cloth))
                wetCloth();
            else
                message("外面在下雨");
        });
        area({115, 160, 90, 110})
            .liveWhile([this] { return !opened_; })
            .onRelease([this, unlocked, door, swing1, swing2] {
                if (unlocked)
                    open(door, swing1, swing2);
                else
                    go(handleView);
            });
        area({125, 0, 220, 280}).liveWhile([this] { return opened_; }).onRelease([this] { walkOut(); });
        area({0, 50, 70, 125}).onRelease([this] { go("scene.vesk.main_a_picture"); });
        backArrow("scene.vesk.main_a");

        cloth_ = pictureCentred("img/vesk/items/item_nuno.png", ctx.W / 2, ctx.H / 2, 200, 200);
        wetCloth_ = pictureCentred("img/vesk/items/item_nuno_wet.png", ctx.W / 2, ctx.H / 2, 200, 200);
        cloth_.alpha(0);
        wetCloth_.alpha(0);
        // Created after the other pictures so that it blacks them out; the cloths just before it
        // lie over the room for the same reason.
        cover_ = picture("img/black_back.jpg");
        cover_.alpha(0);
    }

    // The cloth held out of the window comes back wet.
    void wetCloth()
    {
        // Leaving fades this loop out, even before its own fade-out has begun.
        loop(sounds.nuno_vesk_sound, 19, 800);
        messageOut();
        windowUsed_ = true;
        record().state(Item::Cloth) = 0;
        record().state(Item::WetCloth) = 1;
        lock();
        fade(cloth_.ptr(), 1, 100);
        // The wet cloth starts to show at 800 ms and is full at 2300; 600 ms later, at 2900, the
        // view unlocks and both pictures fade. The sound loop follows at 3400 and takes 800 ms to
        // die away.
        fade(wetCloth_.ptr(), 1, 1500, 800, engine::Easing::Linear, [this] {
            after(600, [this] {
                unlock();
                after(500, [this] { ctx.engine.audio().fadeOut(19, 800); });
                fade(cloth_.ptr(), 0, 300);
                fade(wetCloth_.ptr(), 0, 300, 150);
                message("被淋湿的布", 200);
            });
        });
    }

    // Cross-fades three pictures of the door. In ms from the tap: the door goes from 100 to 550
    // while swing1 comes in, swing2 replaces swing1 from 450 to 900, then goes from 900 to 1350,
    // when the last callback unlocks.
    void open(const Picture& door, const Picture& swing1, const Picture& swing2)
    {
        play(sounds.last_door_sound);
        play(sounds.last_door2_sound);
        messageOut();
        shortLock();
        fade(door.ptr(), 0, 450, 100);
        fade(swing1.ptr(), 1, 450, 100);
        fade(swing1.ptr(), 0, 450, 450);
        fade(swing2.ptr(), 1, 450, 450);
        fade(swing2.ptr(), 0, 450, 900, engine::Easing::Linear, [this] { shortUnlock(); });
        // Set at once, not in the callback: the handle and window areas go dead and the doorway
        // comes alive while the fades still run.
        opened_ = true;
    }

    // Out into the night, and on to the ending.
    void walkOut()
    {
        // opened_ stays true while the screen darkens, so the doorway's condition still holds;
        // this test keeps a repeated call from starting a second fade and a second go().
        if (leaving_)
            return;
        leaving_ = true;
        // Nothing else may be touched while the screen goes black.
        ctx.no_click->toFront();
        for (const auto& a : arrows())
            fade(a, 0, 300);
        fade(ctx.backToOpeningButton, 0, 300);
        if (ctx.itemPanelHandler.itemButton)
            fade(ctx.itemPanelHandler.itemButton, 0, 300);
        fade(cover_.ptr(), 1, 1350, 0, engine::Easing::Linear, [this] {
            // The ending starts with the blocker at the back.
            ctx.no_click->toBack();
            go("scene.vesk.ending");
        });
    }

    Picture cloth_, wetCloth_, cover_;
    bool windowUsed_ = false;
    bool opened_ = false;
    bool leaving_ = false;
};

// The handle close-up: the handle only rattles, and the lock plate is below it.
class DoorHandle : public View
{
  public:
    explicit DoorHandle(Context& c) : View(c, weather::frontDoor) {}

  private:
    void build() override
    {
        auto& r = record();
        picture("img/vesk/main_a_door_totte.jpg");
        picture("img/vesk/main_a_door_totte_neji1.jpg", handleUpperScrew)
            .alpha(r.main_a_door_neji1 == 1 ? 0 : 1);
        picture("img/vesk/main_a_door_totte_neji2.jpg", handleLowerScrew)
            .alpha(r.main_a_door_neji2 == 1 ? 0 : 1);
        // Creation order is stacking order: ajar fills the 480 by 320 view and hides the screws
        // made before it, so loose copies of them lie over it.
        const Picture ajar = picture("img/vesk/main_a_door_totte_tyotto.jpg", handleAjar);
        const Picture loose1 = picture("img/vesk/main_a_door_totte_neji3.jpg", handleUpperScrew);
        const Picture loose2 = picture("img/vesk/main_a_door_totte_neji4.jpg", handleLowerScrew);
        for (const Picture& p : {ajar, loose1, loose2})
            p.alpha(0);

        // The pictures show from Began until an event of any other phase, even a move; the closing
        // sound is kept for Ended.
        area({165, 40, 130, 130}).onPhase([this, ajar, loose1, loose2](const engine::ButtonEvent& e) {
            if (e.phase == Phase::Began) {
                ajar.alpha(1);
                play(sounds.c_door_tyotto_sound);
                loose1.alpha(record().main_a_door_neji1 == 0 ? 1 : 0);
                loose2.alpha(record().main_a_door_neji2 == 0 ? 1 : 0);
                return;
            }
            // Moved, lifted or cancelled: the handle falls back.
            for (const Picture& p : {ajar, loose1, loose2})
                p.alpha(0);
            if (e.phase == Phase::Ended)
                play(sounds.driver_put_sound);
        });
        area({165, 170, 140, 100}).onRelease([this] { go(plateView); });
        backArrow(frontDoorView);
    }
};

// The lock plate: two screws, and behind them the ruler lock.
class LockPlate : public View
{
  public:
    explicit LockPlate(Context& c) : View(c, weather::frontDoor) {}

  private:
    void build() override
    {
        auto& r = record();
        picture("img/vesk/main_a_door_key.jpg");
        picture("img/vesk/main_a_door_key_open.jpg").showWhile([this] { return opening_; });
        // The ruler lock's columns in small, where the player left them.
        for (int i = 1; i <= 5; ++i) {
            // Slots count from 1 and lie 6.9 apart: slot 1 is centred at 162.5, slot 27 at 162.5 +
            // 26 * 6.9 = 341.9. The positions are read when the view is built and stay unseen
            // until the plate opens.
            const int p = r.ruler_column_pos[static_cast<std::size_t>(i - 1)];
            pictureCentred(columnImage(i), 162.5 + (p - 1) * 6.9, 82, 6.9, 70).showWhile([this] {
                return opening_;
            });
        }
        picture("img/vesk/main_a_door_neji1.jpg", plateUpperScrew).showWhile([&r] {
            return r.main_a_door_neji1 == 0;
        });
        picture("img/vesk/main_a_door_neji2.jpg", plateLowerScrew).showWhile([&r] {
            return r.main_a_door_neji2 == 0;
        });
        area({80, 0, 80, 80})
            .liveWhile([&r] { return r.main_a_door_neji1 == 0; })
            .wants(Item::FlatScrewdriver,
                   [this] { unscrew(record().main_a_door_neji1, record().main_a_door_neji2); });
        area({80, 150, 80, 80})
            .liveWhile([&r] { return r.main_a_door_neji2 == 0; })
            .wants(Item::FlatScrewdriver,
                   [this] { unscrew(record().main_a_door_neji2, record().main_a_door_neji1); });
        // Overlaps both screw areas but is live only when neither is, and !opening_ keeps a second
        // tap from starting the 700 ms wait again.
        area({95, 10, 280, 200})
            .liveWhile(
                [this, &r] { return r.main_a_door_neji1 == 1 && r.main_a_door_neji2 == 1 && !opening_; })
            .onRelease([this] {
                lock();
                play(sounds.soto_huta_open_sound);
                opening_ = true;
                after(700, [this] {
                    unlock();
                    go(rulerView);
                });
            });
        backArrow(frontDoorView);
    }

    // `screw` refers to the record's field and is written through; `other` is a copy of the other
    // screw's field. Either order works: at the first screw `other` is 0 and the tool is kept, at
    // the second it is 1 and the tool goes.
    void unscrew(int& screw, int other)
    {
        play(sounds.neji_sound);
        screw = 1;
        // The screwdriver stays selected for the second screw, and is used up with it.
        if (other == 1) {
            record().state(Item::FlatScrewdriver) = 0;
            ctx.itemPanelHandler.hide();
        }
    }

    bool opening_ = false;
};

// The ruler lock: five columns dragged along 27 slots, and a switch that tests them.
class Ruler : public View
{
  public:
    explicit Ruler(Context& c) : View(c, weather::frontDoor) {}

  private:
    void build() override
    {
        // lock_ is empty until this line, and the code below dereferences it untested, so this
        // must stay first.
        lock_.emplace(record().ruler_column_pos);
        picture("img/vesk/main_a_key.jpg");

        // The band under the columns takes the drag once a column has been touched.
        auto band = std::make_shared<engine::DisplayObject>();
        // The band spans y 20 to 160. The columns, 125 high around y 90, span 27.5 to 152.5, so a
        // touch on one lies over the band too.
        band->setAnchor(0, 0);
        band->setSize(ctx.W, 140);
        band->setPosition(0, 20);
        // A raw pointer, because a handler stored in the band and holding its shared_ptr would
        // keep the band alive for good.
        band->onTouch([this, b = band.get()](const engine::TouchEvent& e) { return drag(*b, e); });
        insert(band);

        for (int i = 0; i < 5; ++i) {
            auto column = std::make_shared<engine::Image>(columnImage(i + 1), RulerLock::pitch, 125);
            column->setPosition(RulerLock::centre(lock_->column(i)), 90);
            column->onTouch([this, i](const engine::TouchEvent& e) {
                // Notes which column was touched before the band sees the event. During a drag it
                // is left alone, or a second finger would swap the column under the first.
                if (e.phase == Phase::Began && !dragging_)
                    selected_ = i;
                return false; // on to the band beneath
            });
            insert(column);
            columns_[static_cast<std::size_t>(i)] = column;
        }

        const Picture pressed = picture("img/vesk/main_a_key_switch.jpg", pressedSwitch);
        pressed.alpha(0);
        area({188, 168, 100, 100}).onPhase([this, pressed](const engine::ButtonEvent& e) {
            switch (e.phase) {
            case Phase::Began:
                // The test runs on the press, so sliding off or cancelling afterwards does not
                // take back an opening.
                if (lock_->open())
                    opens();
                play(sounds.last_switch_sound);
                pressed.alpha(1);
                break;
            case Phase::Moved:
                pressed.alpha(0);
                break;
            case Phase::Ended:
                pressed.alpha(0);
                play(sounds.last_switch2_sound);
                break;
            case Phase::Cancelled:
                pressed.alpha(0); // the press is undone
                break;
            }
        });
        backArrow(handleView);
    }

    // Runs one drag at a time, owned by the finger whose id is in dragging_; events of other
    // fingers return false. A drag needs a column touched at some time before, as selected_ starts
    // at -1. It is kept afterwards, so a later touch on the bare band moves the last column again.
    bool drag(engine::DisplayObject& band, const engine::TouchEvent& e)
    {
        auto* stage = band.stage();
        switch (e.phase) {
        case Phase::Began:
            if (selected_ < 0 || dragging_)
                return false;
            dragging_ = e.id;
            if (stage)
                stage->setFocus(band.shared_from_this(), e.id);
            return true;
        case Phase::Moved:
            if (dragging_ != e.id)
                return false;
            // The image moves only when the lock reports a change, and to the centre the lock
            // gives, not to the finger. clickDue() then decides by the clock whether this move is
            // heard.
            if (lock_->drag(selected_, e.pos.x)) {
                columns_[static_cast<std::size_t>(selected_)]->setX(
                    RulerLock::centre(lock_->column(selected_)));
                if (lock_->clickDue(ctx.engine.now()))
                    play(sounds.last_cut00_sound);
            }
            return true;
        case Phase::Ended:
        case Phase::Cancelled:
            if (dragging_ != e.id)
                return false;
            dragging_.reset();
            if (stage)
                stage->clearFocus(e.id);
            return true;
        }
        return false;
    }

    // last_key must be set by the time go() reaches the front door, whose build() reads it to
    // choose between swinging open and the handle; it is written before the 600 ms wait.
    void opens()
    {
        lock();
        play(sounds.key_open3_sound);
        record().last_key = 1;
        after(600, [this] {
            unlock();
            go(frontDoorView);
        });
    }

    std::optional<RulerLock> lock_;
    std::array<std::shared_ptr<engine::Image>, 5> columns_;
    int selected_ = -1;
    std::optional<int> dragging_;
};

} // namespace

// The views link up by these names: door to handle to plate to ruler, with the ruler's arrow going
// back to the handle and not to the plate.
void addFrontDoor(Context& ctx)
{
    addView<FrontDoor>(ctx, frontDoorView);
    addView<DoorHandle>(ctx, handleView);
    addView<LockPlate>(ctx, plateView);
    addView<Ruler>(ctx, rulerView);
}

} // namespace vesk::game
