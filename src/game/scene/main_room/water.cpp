// The faucet on wall C of the main room and the two valves of the ground floor that feed it.
#include "game/inventory/popup.hpp"
#include "game/scene/valve.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// Two valve close-ups and the faucet they feed. The valves are plain data handed to a shared valve
// view, while the faucet has its own logic: a click on the tap asks the water chain in the record
// whether water arrives, then turns the handle and starts or stops the water. While it runs, an
// empty bottle can be filled. Whether the tap is open is a field of the view and not part of the
// record, and leaving fades the sound out.
constexpr Weather here = weather::house;
// Starting, stopping and leaving all address the looping sound by this channel.
constexpr int faucetChannel = 23;

const ValveSpec mainValve{
    .valve = Valve::Main,
    .weather = here,
    .background = "img/vesk/main_c_water.jpg",
    .wheel = "img/vesk/main_c_water_kanagu.png",
    .wheelSize = 148.5,
    .wheelCentre = {240.3, 128.3},
    .leftButton = {130, 45},
    .rightButton = {290, 45},
    .area = {170, 60, 140, 140},
    .pipeCycle = std::nullopt,
    .back = [](const std::string& previous) -> std::string {
        // The valve can be reached from two views. Coming from the door leads back to the door;
        // any other previous scene leads to the faucet.
        return previous == "scene.vesk.main_c_door" ? "scene.vesk.main_c_door" : "scene.vesk.main_c_suidou";
    },
};

const ValveSpec sideValve{
    .valve = Valve::Side,
    .weather = here,
    .background = "img/vesk/sub_c_water.jpg",
    .wheel = "img/vesk/sub_c_water_kanagu.png",
    .wheelSize = 158,
    .wheelCentre = {242.3, 130.7},
    .leftButton = {129, 45},
    .rightButton = {296, 45},
    .area = {170, 60, 140, 140},
    .pipeCycle = std::nullopt,
    .back = [](const std::string& previous) -> std::string {
        // The same choice with its default the other way round: only a visit from sub_c returns
        // there, and everything else goes to the door.
        return previous == "scene.vesk.sub_c" ? "scene.vesk.sub_c" : "scene.vesk.sub_c_door";
    },
};

class MainCWater : public ValveView
{
  public:
    explicit MainCWater(Context& c) : ValveView(c, mainValve) {}
};

class SubCWater : public ValveView
{
  public:
    explicit SubCWater(Context& c) : ValveView(c, sideValve) {}
};

// The faucet: its tap gives water while the whole chain above it is right, for this visit only.
class MainCSuidou : public View
{
  public:
    explicit MainCSuidou(Context& c) : View(c, here) {}

  private:
    void build() override
    {
        const auto& r = record();
        picture("img/vesk/main_c_suidou.jpg");
        picture("img/vesk/main_c_suidou_open.jpg", {362.5, 0, 117.5, 320}).showWhile([&r] {
            return r.main_c_door == 1;
        });
        // Kept as members because turnTap() and turnHandle() fade them after build() has returned.
        // All three start invisible, which matches a closed tap.
        water_ = picture("img/vesk/main_c_suidou_water.jpg", {189, 153.5, 101, 81});
        handle1_ = picture("img/vesk/main_c_suidou_jaguti.jpg", {209, 96.5, 68.5, 40.5});
        handle2_ = picture("img/vesk/main_c_suidou_jaguti2.jpg", {209, 94.5, 64, 46});
        for (const Picture* p : {&water_, &handle1_, &handle2_})
            p->alpha(0);

        area({255, 30, 120, 70}).onRelease([this] { go("scene.vesk.main_c_water"); });
        area({380, 0, 100, 320}).onRelease([this] { go("scene.vesk.main_c_door"); });
        area({205, 80, 80, 70}).onRelease([this] { turnTap(); });
        // Live from the moment running_ is set, which is before the water has faded in; the click
        // lock covers that gap.
        area({190, 150, 100, 90}).liveWhile([this] { return running_; }).wants(Item::EmptyBottle, [this] {
            fill();
        });
        area({0, 0, 80, 160}).onRelease([this] { go("scene.vesk.main_c_picture"); });
        backArrow("scene.vesk.main_c");
    }

    // Each of the three branches hides the controls and ends in turnHandle(), which unlocks. A new
    // branch has to do the same, or the lock taken here is never released.
    void turnTap()
    {
        ctx.no_click->toFront();
        play(sounds.bulb_sound);
        if (running_) {
            running_ = false;
            hideControls();
            fade(water_.ptr(), 0, 300, 800);
            turnHandle([this] {
                if (ctx.isSE)
                    ctx.engine.audio().fadeOut(faucetChannel, 500);
            });
        } else if (WaterChain::of(record()).atFaucet()) {
            // The item panel is closed only when water starts; the other two branches leave it as
            // it is.
            running_ = true;
            ctx.itemPanelHandler.hide();
            hideControls();
            fade(water_.ptr(), 1, 300, 800);
            turnHandle([this] {
                if (!ctx.isSE)
                    return;
                auto& audio = ctx.engine.audio();
                // Silenced before it plays, so the loop starts unheard and rises to 0.4 over a
                // second.
                audio.setVolume(faucetChannel, 0);
                audio.play(sounds.suidou_sound, {faucetChannel, -1});
                audio.fade(faucetChannel, 1000, 0.4);
            });
        } else {
            hideControls();
            // The handle turns on a dry tap too, but running_ stays false, so the next click tries
            // the chain again.
            message("没有水・・・・", 800);
            turnHandle([] {});
        }
    }

    // The lock of the tap: unlike the full form, it leaves an open item panel open.
    void hideControls()
    {
        ctx.viewGroup.hide();
        for (const auto& a : arrows())
            fade(a, 0, 300);
        fade(ctx.backToOpeningButton, 0, 300);
        // The item button may not exist, hence the test.
        if (ctx.itemPanelHandler.itemButton)
            fade(ctx.itemPanelHandler.itemButton, 0, 300);
    }

    // The first handle picture fades in from 0 to 300 ms, the second from 400 to 700, and both
    // fade out from 800 to 1100, along with the water's own change. Then the given step runs and
    // the controls are unlocked.
    void turnHandle(std::function<void()> then)
    {
        fade(handle1_.ptr(), 1, 300);
        fade(handle2_.ptr(), 1, 300, 400);
        fade(handle1_.ptr(), 0, 300, 800);
        // The step is moved into the callback because it runs long after this call has returned.
        fade(handle2_.ptr(), 0, 300, 800, engine::Easing::Linear, [this, then = std::move(then)] {
            then();
            unlock(300);
        });
    }

    // Exchanges the empty bottle for the full one before the panel is hidden, so the panel closes
    // on a record that already holds the new bottle. The tap is left running.
    void fill()
    {
        play(sounds.bottle_kumu_sound);
        standAloneItem(ctx, "img/vesk/items/item_akibon_water.png", 200, 200, number(Item::BottleOfWater));
        auto& r = record();
        r.state(Item::Wrench) = 0;
        r.state(Item::EmptyBottle) = 0;
        r.state(Item::BottleOfWater) = 1;
        r.item_bottle_water = 1;
        ctx.itemPanelHandler.hide();
        ctx.viewGroup.hide();
    }

    // Needs no test of running_: the channel is faded whether or not the tap was open.
    void leave() override
    {
        messageOut();
        if (ctx.isSE)
            ctx.engine.audio().fadeOut(faucetChannel, 500);
    }

    Picture water_, handle1_, handle2_;
    bool running_ = false;
};

} // namespace

void addMainRoomWater(Context& ctx)
{
    addView<MainCSuidou>(ctx, "scene.vesk.main_c_suidou");
    addView<MainCWater>(ctx, "scene.vesk.main_c_water");
    addView<SubCWater>(ctx, "scene.vesk.sub_c_water");
}

} // namespace vesk::game
