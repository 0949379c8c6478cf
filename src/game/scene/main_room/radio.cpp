// The radio on the desk of wall D: tuned right, it knocks out the order of the chest's sliders.
#include "radio.hpp"

#include "game/scene/views.hpp"

#include <vector>

namespace vesk::game {

namespace {

constexpr int noiseChannel = 21;
constexpr int knockChannel = 25; // the knocks play whatever the sound flag says
constexpr double knobSize = 36.5;
constexpr engine::Point knobCentres[] = {{180.7, 161.5}, {242.3, 147.3}, {303.3, 161.7}};
// Each touch target is 60 wide around a knob drawn 36.5 wide. They meet at x 210 and x 270 without
// overlapping, so one touch turns one knob.
constexpr engine::Rect knobAreas[] = {{150, 130, 60, 60}, {210, 115, 60, 60}, {270, 130, 60, 60}};

class MainDDeskRadio : public View
{
  public:
    explicit MainDDeskRadio(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // Knob positions come back from the record, while power is kept in this view alone.
        dial_.knobs = {r.switch1_nim, r.switch2_nim, r.switch3_nim};

        picture("img/vesk/main_d_desk_radio.jpg");
        for (std::size_t i = 0; i < 3; ++i) {
            angles_[i] = 45.0 * dial_.knobs[i];
            knobs_[i] = pictureCentred("img/vesk/main_d_desk_radio_switch.png", knobCentres[i].x,
                                       knobCentres[i].y, knobSize, knobSize);
            knobs_[i]->setRotation(angles_[i]);
        }
        picture("img/vesk/main_d_desk_radio_power.jpg", {348, 143, 32.5, 46}).showWhile([this] {
            return dial_.power;
        });
        for (std::size_t i = 0; i < 3; ++i)
            area(knobAreas[i]).onRelease([this, i] { turnKnob(i); });
        area({335, 130, 60, 70}).onRelease([this] { switchPower(); });
        backArrow("scene.vesk.main_d_desk");
    }

    // The new position goes to the record at once and is then tested. With the power on, each turn
    // also restarts the noise from silence, rising over 300 ms.
    void turnKnob(std::size_t i)
    {
        play(sounds.radio_mawasu_sound);
        if (dial_.power)
            startNoise(300);
        // The angle keeps growing, so the knob always turns the same way.
        angles_[i] += 45;
        // At position 7 the knob stands at 315 degrees; the next turn tweens it to 360 while the
        // position wraps to 0. An angle taken from the position would spin it backwards.
        tween(knobs_[i].ptr(), {{{engine::Property::Rotation, angles_[i]}}, 300, 0, engine::Easing::InSine});
        dial_.knobs[i] = RadioDial::turned(dial_.knobs[i]);
        int* fields[] = {&record().switch1_nim, &record().switch2_nim, &record().switch3_nim};
        *fields[i] = dial_.knobs[i];
        tuneCheck();
    }

    void switchPower()
    {
        play(sounds.lump_switch1_sound);
        if (!dial_.power) {
            noiseStart_ = after(100, [this] { startNoise(1000); });
            // Must be set before tuneCheck, as tuned() is false while the power is off.
            dial_.power = true;
            tuneCheck();
        } else {
            // Switched off within 100 ms of being switched on, the noise has yet to start; without
            // this it would come up with the power off.
            cancel(noiseStart_);
            if (ctx.isSE)
                audio().fadeOut(noiseChannel, 100);
            silence();
            dial_.power = false;
        }
    }

    void startNoise(double ms)
    {
        if (!ctx.isSE)
            return;
        audio().setVolume(noiseChannel, 0);
        audio().play(sounds.radio_noise_sound, {noiseChannel, -1});
        audio().fade(noiseChannel, ms, 0.2);
    }

    // Out of tune, it stops the knocks and mutes their channel. In tune, it starts the sequence at
    // its first knock: the noise sinks to 0.03 from 500 ms on, and the first knock falls at 1000
    // ms.
    void tuneCheck()
    {
        if (!dial_.tuned()) {
            silence();
            audio().setVolume(knockChannel, 0);
            return;
        }
        audio().setVolume(knockChannel, 1);
        knocks_.index = 1;
        timers_.push_back(after(500, [this] {
            if (ctx.isSE)
                audio().fade(noiseChannel, 700, 0.03);
            timers_.push_back(after(500, [this] { pass(); }));
        }));
    }

    void pass()
    {
        // Empties the lists of spent timers and channels, so they don't grow from pass to pass.
        silence();
        knock();
    }

    void knock()
    {
        const engine::Sound* wood[] = {&sounds.a_wood1_switch_sound, &sounds.a_wood2_switch_sound,
                                       &sounds.a_wood3_switch_sound};
        // Index 1 gives knock 2, which is wood[1], a_wood2_switch_sound.
        const engine::Sound& sound = *wood[knocks_.knock() - 1];
        audio().play(sound, {knockChannel, 0, [this](const engine::AudioEnd& e) { knocked(e); }, guard()});
        channels_.push_back(knockChannel);
    }

    // Each knock starts when the one before has played out; a stopped knock ends the chain.
    void knocked(const engine::AudioEnd& end)
    {
        // The sixth knock wraps the index to 1 and returns true, which brings the 1000 ms pause. A
        // stopped knock moves the index too, but tuneCheck sets it back to 1 before a new chain.
        const bool passOver = knocks_.advance();
        if (!end.completed)
            return;
        if (passOver)
            timers_.push_back(after(1000, [this] { pass(); }));
        else
            knock();
    }

    void silence()
    {
        const auto timers = std::exchange(timers_, {});
        const auto channels = std::exchange(channels_, {});
        for (const auto id : timers)
            cancel(id);
        for (const int c : channels)
            audio().stop(c);
    }

    void leave() override
    {
        silence();
        if (ctx.isSE) {
            audio().fadeOut(noiseChannel, 1300);
            audio().fade(knockChannel, 100, 0);
        }
    }

    engine::Audio& audio() { return ctx.engine.audio(); }

    RadioDial dial_;
    KnockSequence knocks_;
    double angles_[3]{};
    Picture knobs_[3];
    // Kept out of timers_ on purpose: switching on out of tune runs silence() right after this
    // timer is set, which would cancel the noise before it began.
    engine::Timers::Id noiseStart_ = 0;
    std::vector<engine::Timers::Id> timers_;
    std::vector<int> channels_;
};

} // namespace

void addMainRoomRadio(Context& ctx)
{
    addView<MainDDeskRadio>(ctx, "scene.vesk.main_d_desk_radio");
}

} // namespace vesk::game
