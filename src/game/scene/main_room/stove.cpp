// The stove of wall D: its fire dries the cloth and lights the candle until the bottle of water
// puts it out; then the poker breaks the log that holds the crank wheel.
#include "game/scene/views.hpp"

#include <vector>

namespace vesk::game {

namespace {

// Each of the two fire sounds has its own channel so that their volumes can differ; fireLevels,
// putOut and leave treat the channels as a pair.
constexpr int fireChannel = 23;
constexpr int fireChannel2 = 24;

// One emitter of the fire. The alpha is its level while the fire burns; build uses 0 instead when
// the fire is out.
struct Flame
{
    const char* definition;
    const char* texture;
    engine::Point at;
    double alpha;
    double rotation;
};
constexpr Flame flames[] = {
    {"particle/danro2.json", "particle/danro2.png", {270, 184}, 0.25, 0},
    {"particle/danro.json", "particle/danro.png", {289, 184}, 0.15, 202},
    {"particle/danro.json", "particle/danro.png", {264, 174}, 0.15, -52},
    {"particle/danro.json", "particle/danro.png", {275, 200}, 0.3, -180},
    {"particle/danro.json", "particle/danro.png", {275, 210}, 0.3, -180},
};
// The log's top sinks as the fire goes out and again when the log breaks.
constexpr double logBurning = 192;
constexpr double logOut = 193;
constexpr double logBroken = 195;

// Lasting facts such as stove_fire and wood_broken live in the record, while open_ belongs to this
// view object and starts false. Handlers change these values, and the showWhile and liveWhile
// conditions decide from them which pictures show and which areas answer.
class MainDStove : public View
{
  public:
    explicit MainDStove(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        const bool burning = r.stove_fire == 0;
        // A working copy of wood_broken for the conditions below. breakLog has to set both, or the
        // view and the record would disagree.
        broken_ = r.wood_broken == 1;
        const auto open = [this] { return open_; };
        const auto shut = [this] { return !open_; };

        picture("img/vesk/main_d_stove_open.jpg");
        // Both broken-log pictures are created even while the log is whole, because breakLog later
        // fades these same objects in.
        brokenEmpty_ = picture("img/vesk/main_d_stove_broken2.jpg", {229.5, 121, 100.5, 97});
        brokenEmpty_.alpha(broken_ ? 1 : 0);
        brokenWheel_ = picture("img/vesk/main_d_stove_broken.jpg", {233.5, 120, 95, 97});
        brokenWheel_.alpha(broken_ && r.item_handle == 0 ? 1 : 0);
        // The emitters are created even when the fire is out, at alpha 0. A null emitter is
        // skipped, so putOut can fade everything in fire_ without a check.
        for (const Flame& f : flames)
            if (auto e = emitter(f.definition, f.texture, false)) {
                e->setPosition(f.at.x, f.at.y);
                e->setAlpha(burning ? f.alpha : 0);
                e->setRotation(f.rotation);
                fire_.push_back(e);
            }
        // The starting height follows the record: 195 once broken, otherwise 192 while burning and
        // 193 when out. The tweens in putOut and breakLog end on the same values, so a rebuilt
        // view agrees with what the player last saw.
        log_ = picture("img/vesk/main_d_stove_wood1.png", {235,
                                                           broken_   ? logBroken
                                                           : burning ? logBurning
                                                                     : logOut,
                                                           84.5, 28.5});
        log_.alpha(0.8);
        picture("img/vesk/main_d_stove_open.png", {156.5, 0, 225, 260.5}).showWhile(open);
        // Added after the flames and the log so that the shut door covers them.
        picture("img/vesk/main_d_stove.jpg", {209.5, 95, 270.5, 225}).showWhile(shut);
        picture("img/vesk/item_hikakibou_gamen2.jpg", {125, 0, 74.5, 218.5}).showWhile([&r] {
            return r.item_hikakibou == 0;
        });
        // The shovel has a separate picture for each door state, but its area below is live only
        // while the door is shut.
        picture("img/vesk/item_scoop_gamen.jpg", {330, 185, 53, 46.5}).showWhile([this, &r] {
            return !open_ && r.item_scoop == 0;
        });
        picture("img/vesk/item_scoop_gamen2.jpg", {331, 193, 23.5, 23}).showWhile([this, &r] {
            return open_ && r.item_scoop == 0;
        });

        area({110, 0, 90, 220}).liveWhile([&r] { return r.item_hikakibou == 0; }).onRelease([this] {
            pickUp(Item::Poker, "img/vesk/items/item_hikakibou.png", 270, 180);
        });
        area({320, 175, 70, 70})
            .liveWhile([this, &r] { return !open_ && r.item_scoop == 0; })
            .onRelease([this] { pickUp(Item::Shovel, "img/vesk/items/item_scoop.png", 300, 200); });
        area({250, 160, 70, 70})
            .liveWhile([this, &r] { return open_ && broken_ && r.item_handle == 0; })
            .onRelease([this] {
                pickUp(Item::CrankWheel, "img/vesk/items/item_handle.png", 200, 200, {brokenWheel_});
            });
        area({215, 135, 80, 80}).liveWhile(shut).onRelease([this] { doorTapped(); });
        // The test of broken_ keeps this area and the overlapping wheel area from being live
        // together. Its right edge, 225 + 115 = 340, is where the closing area begins.
        area({225, 110, 115, 120}).liveWhile([this] { return open_ && !broken_; }).onRelease([this] {
            fireTapped();
        });
        area({340, 110, 120, 140}).liveWhile(open).onRelease([this] { closeDoor(); });

        wetCloth_ = pictureCentred("img/vesk/items/item_nuno_wet.png", 240, 140, 200, 200);
        dryCloth_ = pictureCentred("img/vesk/items/item_nuno.png", 240, 140, 200, 200);
        wetCloth_.alpha(0);
        dryCloth_.alpha(0);
        backArrow("scene.vesk.main_d");
        candleOverlay();

        // These are the same levels as in closeDoor, since the door is shut on entry.
        if (burning) {
            fireLevels(0.01, 0.1);
            play(sounds.danro_fire_sound, fireChannel, -1);
            play(sounds.danro_fire2_sound, fireChannel2, -1);
        }
    }

    // The lit candle shown over everything, the back arrow included, until it is tapped.
    void candleOverlay()
    {
        dim_ = button("img/sikaku2.png", "", {0, 0, ctx.W, ctx.H});
        candle_ = button("img/vesk/items/item_rousoku.png", "", {140, 40, 200, 200});
        dim_.alpha(0);
        candle_.alpha(0);
        flame_ = emitter("particle/cabdle2.json", "particle/candle2.png", false);
        if (flame_) {
            flame_->setPosition(263, 114);
            flame_->setAlpha(0);
        }
        // Either button dismisses the overlay. The dim sheet spans the whole screen, so a tap
        // beside the candle works too.
        for (Area* a : {&dim_, &candle_})
            a->onRelease([this] {
                ctx.engine.audio().stop(30);
                dim_.alpha(0);
                candle_.alpha(0);
                if (flame_)
                    flame_->setAlpha(0);
            });
    }

    void fireLevels(double first, double second)
    {
        ctx.engine.audio().setVolume(fireChannel, first);
        ctx.engine.audio().setVolume(fireChannel2, second);
    }

    void doorTapped()
    {
        messageOut(500);
        fireLevels(0.05, 0.3);
        // With the wet cloth selected the door stays shut: the early return skips the opening
        // sound and leaves open_ false.
        if (selected() == number(Item::WetCloth))
            return dryCloth();
        play(sounds.stove_open_sound);
        open_ = true;
    }

    void closeDoor()
    {
        fireLevels(0.01, 0.1);
        messageOut(500);
        play(sounds.stove_close_sound);
        open_ = false;
    }

    // Reached only while the door is open and the log is whole. What happens depends on the
    // selected item; other selections do nothing.
    void fireTapped()
    {
        auto& r = record();
        switch (static_cast<Item>(selected())) {
        case Item::Candle:
            return lightCandle();
        case Item::WetCloth:
            return dryCloth();
        case Item::BottleOfWater:
            return putOut();
        case Item::Poker:
            // The poker works only after putOut has set stove_fire to 1; over a burning fire the
            // tap is ignored.
            if (r.stove_fire == 1)
                breakLog();
            return;
        default:
            return;
        }
    }

    // Each caller must schedule shortUnlock for the end of its animation, or the block would stay
    // in place.
    void blockInput()
    {
        ctx.no_click->toFront();
        ctx.itemPanelHandler.hide();
        ctx.viewGroup.hide();
    }

    // The item states change at once, while the sound and flame wait 500 ms, so the record does
    // not depend on the delayed step running.
    void lightCandle()
    {
        auto& r = record();
        blockInput();
        r.state(Item::Candle) = 0;
        r.state(Item::LitCandle) = 1;
        r.item_rousoku = 1;
        candle_.alpha(1);
        dim_.alpha(0.6);
        after(500, [this] {
            play(sounds.rousoku_sound);
            if (flame_)
                flame_->setAlpha(0.75);
            shortUnlock();
        });
    }

    // The unlock at 1200 ms matches the longest animation, the flames' 1000 + 200; the log is done
    // after 700 + 200 = 900 ms.
    void putOut()
    {
        auto& r = record();
        blockInput();
        r.state(Item::BottleOfWater) = 0;
        r.stove_fire = 1;
        ctx.engine.audio().fadeOut(fireChannel, 1200);
        ctx.engine.audio().fadeOut(fireChannel2, 1200);
        play(sounds.fire_syouka_sound);
        for (const auto& e : fire_)
            fade(e, 0, 1000, 200);
        tween(log_.ptr(), {{{engine::Property::Y, logOut}}, 700, 200});
        after(1200, [this] { shortUnlock(); });
    }

    void breakLog()
    {
        auto& r = record();
        play(sounds.wood_dokasu_sound);
        // Setting this at once turns the fire area off and lets the wheel area come alive; the
        // unlock at 150 ms matches the 100 + 50 of the animations.
        broken_ = true;
        blockInput();
        fade(brokenEmpty_.ptr(), 1, 100, 50);
        fade(brokenWheel_.ptr(), 1, 100, 50);
        tween(log_.ptr(), {{{engine::Property::Y, logBroken}}, 100, 50});
        after(150, [this] { shortUnlock(); });
        r.state(Item::Poker) = 0;
        r.wood_broken = 1;
    }

    // Shared by doorTapped and fireTapped, so the cloth dries with the door shut or open. The dry
    // cloth fades in over the wet one and is complete at 800 + 1200 = 2000 ms, leaving it in full
    // view until 2500 ms.
    void dryCloth()
    {
        auto& r = record();
        lock();
        messageOut(500);
        r.state(Item::WetCloth) = 0;
        r.state(Item::Cloth) = 1;
        fade(wetCloth_.ptr(), 1, 100);
        fade(dryCloth_.ptr(), 1, 1200, 800);
        after(2500, [this] {
            unlock(300);
            fade(wetCloth_.ptr(), 0, 500);
            // The extra 150 ms keeps the dry cloth on top while the wet one beneath it is already
            // fading.
            fade(dryCloth_.ptr(), 0, 500, 150);
            message("干燥的布", 200);
        });
    }

    void leave() override
    {
        ctx.engine.audio().fadeOut(fireChannel, 700);
        ctx.engine.audio().fadeOut(fireChannel2, 700);
    }

    bool open_ = false;
    bool broken_ = false;
    Picture brokenEmpty_, brokenWheel_, log_, wetCloth_, dryCloth_;
    std::vector<std::shared_ptr<engine::Emitter>> fire_;
    Area dim_, candle_;
    // May be null if the emitter could not be made, so each use tests it first.
    std::shared_ptr<engine::Emitter> flame_;
};

} // namespace

void addMainRoomStove(Context& ctx)
{
    addView<MainDStove>(ctx, "scene.vesk.main_d_stove");
}

} // namespace vesk::game
