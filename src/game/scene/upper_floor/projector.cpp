// The projector on upper wall A: its front with the film slot, its top with the lid, the rusty
// key and the place for the candle, the wheel lock that keeps the lid shut, and the wall of
// wall D that it throws its picture on.
#include "projector.hpp"

#include "game/scene/candle_overlay.hpp"
#include "game/scene/light.hpp"
#include "game/scene/views.hpp"

#include <string>

namespace vesk::game {

namespace {

// These names are both the keys under which the views are registered at the end and the targets of
// go, so the three views reach each other through one spelling. The ways run from the front to the
// top and from the top to the wheel lock, and each back arrow undoes one step.
constexpr const char* front = "scene.vesk.ue_a_gentouki";
constexpr const char* top = "scene.vesk.ue_a_gentouki_up";
constexpr const char* wheelLock = "scene.vesk.ue_a_gentouki_key";

// The beam, the lid and the key are read once in build, since nothing on this view changes them.
// The film is asked for again and again, because it can be put in while the view is up.
class Front : public View
{
  public:
    explicit Front(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        auto& r = record();
        // The candle standing in the projector gives the beam look, decided once on entry.
        const LightState light = LightState::projector(r);
        const bool beam = light.beam();
        const bool lidOpen = r.ue_a_gentouki_huta == 1;
        const bool keyThere = r.item_soto_key == 0;

        picture(beam ? "img/vesk/ue_a_gentouki_rousoku.jpg" : "img/vesk/ue_a_gentouki.jpg");
        // With the beam on, the base picture changes and this overlay stays hidden even if the lid
        // is open. The two key pictures exclude each other in the same way: lid open, key there
        // and no beam shows the first, the beam shows the second.
        picture("img/vesk/ue_a_gentouki_open.jpg", {282, 88, 116, 181}).alpha(!beam && lidOpen ? 1 : 0);
        picture("img/vesk/item_soto_key_gamen2.jpg", {292, 132, 44.5, 42})
            .alpha(!beam && lidOpen && keyThere ? 1 : 0);
        picture("img/vesk/item_soto_key_gamen5.jpg", {287, 127.5, 49, 47.5}).alpha(beam && keyThere ? 1 : 0);
        // A lambda and not a bool: putFilmIn changes the flag after build has returned, and the
        // picture and the touch area must follow it.
        const auto filmIn = [&r] { return r.ua_a_gentouki_film == 1; };
        if (beam) {
            picture("img/vesk/ue_a_gentouki_film3.jpg", {224.5, 120, 41.5, 84.5}).showWhile(filmIn);
            // Both branches set entering_, so putFilmIn can show it without knowing which look was
            // chosen.
            entering_ = picture("img/vesk/ue_a_gentouki_film4.jpg", {232, 130, 56.5, 83}).alpha(0);
        } else {
            picture("img/vesk/ue_a_gentouki_film.jpg", {225, 124, 40.5, 80.5}).showWhile(filmIn);
            entering_ = picture("img/vesk/ue_a_gentouki_film2.jpg", {232, 130.5, 56, 81}).alpha(0);
        }
        darkening(light.darkening());

        area({280, 90, 100, 110}).onRelease([this] { go(top); });
        // Goes dead as soon as the film is in, so it can't be put in twice.
        area({210, 115, 70, 90}).liveWhile(std::not_fn(filmIn)).wants(Item::Film, [this] { putFilmIn(); });
        backArrow("scene.vesk.ue_a");
    }

    void putFilmIn()
    {
        play(sounds.gentouki_film_sound, 5);
        // The lock is lifted by the callback at the end of the fade; without that callback it
        // would stay on.
        shortLock();
        entering_.alpha(1);
        fade(entering_.ptr(), 0, 300, 300, engine::Easing::Linear, [this] { shortUnlock(); });
        // Written at once, not at the end of the fade, so the record is right even while the
        // picture still fades. From here filmIn is true, and the lasting film picture shows
        // together with the one fading out.
        record().ua_a_gentouki_film = 1;
        record().state(Item::Film) = 0;
    }

    Picture entering_;
};

// WheelLock holds the digits and the answer; this view only mirrors them in pictures, so each tap
// must change lock_ first and the digit picture after.
class WheelLockView : public View
{
  public:
    explicit WheelLockView(Context& c) : View(c, weather::upperFloor) {}

  private:
    // digitAt is the top left corner of the digit, whose size is the same for all wheels, while
    // area is the part that takes the tap.
    struct Wheel
    {
        engine::Rect turned;
        const char* turnedPath;
        engine::Point digitAt;
        engine::Rect area;
    };
    // The row number is also the index into the lock's digits and answer, so the rows must keep
    // their order from left to right. A row left out would be filled with zeros and a null path.
    static constexpr Wheel wheelPlaces[WheelLock::wheels] = {
        {{146.5, 102.5, 63, 81}, "img/vesk/ue_a_gentouki_key1.jpg", {157, 117}, {140, 100, 68, 80}},
        {{210, 102, 65, 82}, "img/vesk/ue_a_gentouki_key2.jpg", {220, 117}, {209, 100, 65, 80}},
        {{274.5, 101, 67, 82}, "img/vesk/ue_a_gentouki_key3.jpg", {284, 117}, {275, 100, 65, 80}},
    };
    static constexpr double digitSize = 45;
    static constexpr double digitAlpha = 0.6;

    void build() override
    {
        picture("img/vesk/ue_a_gentouki_key.jpg");
        for (std::size_t i = 0; i < WheelLock::wheels; ++i)
            turned_[i] = picture(wheelPlaces[i].turnedPath, wheelPlaces[i].turned).alpha(0);
        for (std::size_t i = 0; i < WheelLock::wheels; ++i)
            digits_[i] = digitPicture(i);
        // The first digits are made before this layer and lie under it; a digit replaced by a tap
        // is made later and lies over it.
        darkening(0.5);
        for (std::size_t i = 0; i < WheelLock::wheels; ++i)
            area(wheelPlaces[i].area).onRelease([this, i] { turn(i); });
        backArrow(top);
    }

    // Reads the digit the lock holds at the moment of the call: a 7 on the wheel gives num_7.png.
    // There must be an image for each value from 0 to 9.
    Picture digitPicture(std::size_t wheel)
    {
        const engine::Point at = wheelPlaces[wheel].digitAt;
        const std::string path = "img/suuji/num_" + std::to_string(lock_.digits[wheel]) + ".png";
        return picture(path, {at.x, at.y, digitSize, digitSize}).alpha(digitAlpha);
    }

    void turn(std::size_t wheel)
    {
        play(sounds.gentouki_switch_sound, switches_);
        // The wheel has just two looks, which change places with each tap: after one tap the
        // turned picture shows, after two it is gone, after three it shows again. It says nothing
        // about the digit.
        turned_[wheel].alpha(turned_[wheel]->alpha() > 0 ? 0 : 1);
        // Steps the digit up by one, with 9 going back to 0, and must come before digitPicture,
        // which would otherwise draw the old digit again.
        lock_.turn(wheel);
        // The new digit goes on top of the view, above the darkening layer.
        digits_[wheel]->removeSelf();
        digits_[wheel] = digitPicture(wheel);
        // Tested after each tap, so the wheels may be set in any order. From 0-0-0 the shortest
        // way takes 2 + 5 + 6 = 13 taps.
        if (lock_.open())
            opens();
    }

    void opens()
    {
        play(sounds.key_open2_sound);
        // Keeps further taps from moving the wheels off the answer while the sound plays; the
        // delayed step below lifts the lock before it changes the view.
        lock();
        auto& r = record();
        // This only unlocks the lid. Opening it is a flag of its own, ue_a_gentouki_huta, which
        // Top sets when the lid is tapped.
        r.ue_a_gentouki_key = 1;
        // Both hints have served, held or not.
        r.state(Item::CipherDisk) = 0;
        r.state(Item::Photo) = 0;
        after(700, [this] {
            unlock();
            go(top);
        });
    }

    WheelLock lock_;
    // A member, so the cycle goes on from tap to tap and doesn't start over with each one.
    ChannelCycle switches_{1, 5};
    Picture turned_[WheelLock::wheels];
    Picture digits_[WheelLock::wheels];
};

// Most pictures and areas here follow the record by themselves through conditions. The flame and
// the darkening don't, so putCandleIn and takeCandle must set them by hand together with the
// record.
class Top : public CandleTakingView
{
  public:
    explicit Top(Context& c) : CandleTakingView(c, weather::upperFloor) {}

  private:
    static constexpr engine::Point flameInProjector{212, 92};
    static constexpr double flameAlpha = 0.8;

    void build() override
    {
        auto& r = record();
        // The candle standing in the projector gives the beam look, decided once on entry.
        const LightState light = LightState::projector(r);
        const bool beam = light.beam();
        const auto open = [&r] { return r.ue_a_gentouki_huta == 1; };
        const auto candleIn = [&r] { return candleInProjector(r); };
        const auto keyThere = [&r] { return r.item_soto_key == 0; };

        picture("img/vesk/ue_a_gentouki_up.jpg");
        picture("img/vesk/ue_a_gentouki_up_fire.jpg").showWhile(candleIn);
        flame_ = emitter("particle/cabdle2.json", "particle/candle2.png", false);
        // The emitter can be null, so each use of flame_ in this class is guarded and the view
        // works without a flame.
        if (flame_) {
            flame_->setPosition(flameInProjector.x, flameInProjector.y);
            // The flame exists from the start, merely invisible without the beam, so that putting
            // the candle in only has to fade it up.
            flame_->setAlpha(beam ? flameAlpha : 0);
        }
        picture("img/vesk/item_soto_key_gamen.jpg", {264.5, 142.5, 57, 63.5}).showWhile([=] {
            return open() && !candleIn() && keyThere();
        });
        // The lid needs no test here: the candle can only be put in while the lid is open, and
        // nothing in this class shuts it again.
        picture("img/vesk/item_soto_key_gamen0.jpg", {266, 144, 52, 61.5}).showWhile([=] {
            return candleIn() && keyThere();
        });
        // Made after the key pictures and so drawn over them; the slightly lifted lid comes later
        // still, to show above the closed one.
        picture("img/vesk/ue_a_gentouki_up_close.jpg", {126.5, 41.5, 353.5, 278.5})
            .showWhile(std::not_fn(open));
        ajar_ = picture("img/vesk/ue_a_gentouki_up_tyotto.jpg", {123.5, 44, 221, 218}).alpha(0);
        darkening_ = darkening(light.darkening());

        // Takes the single phases and not just the release, because a locked lid must react while
        // the finger is still down.
        area({135, 40, 210, 210}).liveWhile(std::not_fn(open)).onPhase([this](const engine::ButtonEvent& e) {
            lid(e);
        });
        // Above the lid, so that it takes the touches where they overlap.
        area({115, 10, 90, 70}).liveWhile([&r] { return r.ue_a_gentouki_key == 0; }).onRelease([this] {
            go(wheelLock);
        });
        // This area and the next cover the same place, but one needs the candle out and the other
        // needs it in, so they are never live together.
        area({150, 60, 120, 140})
            .liveWhile([=] { return open() && !candleIn(); })
            .wants(Item::LitCandle, [this] { putCandleIn(); });
        area({150, 60, 120, 140}).liveWhile(candleIn).onRelease([this] { takeCandle(); });
        // Overlaps the candle's place between x 260 and 270. Being made later, it takes the touch
        // there until the key is gone.
        area({260, 125, 70, 90}).liveWhile([=] { return open() && keyThere(); }).onRelease([this] {
            pickUp(Item::RustyKey, "img/vesk/items/item_soto_key.png", 200, 200);
        });
        backArrow(front);
        candleGotOverlay(flame_, [this] { hideCandleGot(); });
    }

    // Locked, the lid only rattles while pressed; unlocked, a tap opens it.
    void lid(const engine::ButtonEvent& e)
    {
        const bool locked = record().ue_a_gentouki_key == 0;
        if (locked && e.phase == engine::Phase::Began) {
            play(sounds.gentouki_tyotto_sound, rattles_);
            ajar_.alpha(1);
            return;
        }
        ajar_.alpha(0); // moved away, lifted or cancelled
        // Only a proper release opens the lid; a press that moves away or is cancelled changes
        // nothing. Setting the flag hides the closed picture and ends this area's life.
        if (!locked && e.phase == engine::Phase::Ended) {
            play(sounds.gentouki_open_sound, 4);
            record().ue_a_gentouki_huta = 1;
        }
    }

    void putCandleIn()
    {
        play(sounds.totte_drop_sound, 5);
        if (flame_) {
            // The overlay is handed the same emitter, so the place is set anew and not taken for
            // granted.
            flame_->setPosition(flameInProjector.x, flameInProjector.y);
            fade(flame_, flameAlpha, 500);
        }
        // The light was decided on entry and isn't asked for again, so the darkening has to be
        // faded away here.
        fade(darkening_.ptr(), 0, 500);
        auto& r = record();
        r.state(Item::LitCandle) = 0;
        // The value 2 stands for the candle in the projector; takeCandle sets it back to 1 along
        // with the item.
        r.ue_c_rousoku = 2;
        ctx.itemPanelHandler.hide();
        ctx.viewGroup.hide();
    }

    void takeCandle()
    {
        if (flame_)
            flame_->setAlpha(0);
        darkening_.alpha(0.5);
        play(sounds.item_get_sound, 30);
        showCandleGot();
        auto& r = record();
        r.state(Item::LitCandle) = 1;
        r.item_rousoku_fire = 1;
        r.ue_c_rousoku = 1;
        ctx.itemPanelHandler.hide();
        ctx.viewGroup.hide();
    }

    std::shared_ptr<engine::Emitter> flame_;
    Picture ajar_;
    Picture darkening_;
    ChannelCycle rattles_{1, 3};
};

class ProjectionWall : public View
{
  public:
    explicit ProjectionWall(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        const LightState light = LightState::projector(record());
        // The first two looks share one picture, so only the darkening can tell them apart.
        const ByLight<std::string> wall{"img/vesk/ue_d_wall.jpg", "img/vesk/ue_d_wall.jpg",
                                        "img/vesk/ue_d_wall_g.jpg", "img/vesk/ue_d_wall_film.jpg"};
        picture(light.pick(wall));
        darkening(light.darkening());
        backArrow("scene.vesk.ue_d");
    }
};

} // namespace

void addUpperFloorProjector(Context& ctx)
{
    addView<Front>(ctx, front);
    addView<WheelLockView>(ctx, wheelLock);
    addView<Top>(ctx, top);
    // Wall D links to this name with its own copy of the string, so both must change together.
    addView<ProjectionWall>(ctx, "scene.vesk.ue_d_wall");
}

} // namespace vesk::game
