/*
 * Works the water valves: the rules for their angles and for how far the water gets, and the view
 * in which a valve is turned. The angles live in the record, and a WaterChain is a snapshot of
 * them, so it must be taken after a change. Using the wrench shows the arrow buttons, a turn moves
 * the angle by one step, and the chain then decides whether the water is heard.
 */
#include "valve.hpp"

namespace vesk::game {

namespace {
constexpr int minAngle = -60;
constexpr int maxAngle = 60;
constexpr int step = 20;
constexpr int waterChannel = 26;
constexpr double buttonW = 60;
constexpr double buttonH = 90;
constexpr double buttonAlpha = 0.8;
} // namespace

WaterChain WaterChain::of(const Record& r)
{
    return {r.barrel_lever, r.ue_c_mawasu, r.sub_c_mawasu, r.main_c_mawasu};
}

// The one angle at which a valve lets water through. Each is a multiple of the step within the
// limits, so it can be reached from 0: the upper valve needs two steps to the left.
int WaterChain::rightAngle(Valve v)
{
    switch (v) {
    case Valve::Upper:
        return -40;
    case Valve::Side:
        return 40;
    case Valve::Main:
        return -20;
    }
    return 0;
}

int WaterChain::angle(Valve v) const
{
    switch (v) {
    case Valve::Upper:
        return upper;
    case Valve::Side:
        return side;
    case Valve::Main:
        return main;
    }
    return 0;
}

// Asks upwards along the chain: the main valve depends on the side one, that on the upper one, and
// that on the barrel's lever.
bool WaterChain::reaches(Valve v) const
{
    switch (v) {
    case Valve::Upper:
        return barrelLever == 1;
    case Valve::Side:
        return flowsThrough(Valve::Upper);
    case Valve::Main:
        return flowsThrough(Valve::Side);
    }
    return false;
}

// Gives a reference into the record, so assigning to it stores the angle. The main valve is
// handled after the switch, so that each path returns one.
int& valveAngle(Record& r, Valve v)
{
    switch (v) {
    case Valve::Upper:
        return r.ue_c_mawasu;
    case Valve::Side:
        return r.sub_c_mawasu;
    case Valve::Main:
        break;
    }
    return r.main_c_mawasu;
}

// From 40 a turn to the right gives 60; from 60 it would give 80, so the result is empty and the
// valve stays.
std::optional<int> turnedValve(int angle, int direction)
{
    const int next = angle + (direction < 0 ? -step : step);
    if (next < minAngle || next > maxAngle)
        return std::nullopt;
    return next;
}

void ValveView::build()
{
    if (spec_.pipeCycle)
        pipeCycle_.emplace(spec_.pipeCycle->first, spec_.pipeCycle->second);

    picture(spec_.background);
    if (spec_.darkening > 0)
        darkening(spec_.darkening);
    const double size = spec_.wheelSize;
    wheel_ = pictureCentred(spec_.wheel, spec_.wheelCentre.x, spec_.wheelCentre.y, size, size);
    wheel_->setRotation(valveAngle(record(), spec_.valve));
    if (WaterChain::of(record()).flowsThrough(spec_.valve))
        startWater();

    const auto unlocked = [this] { return unlocked_; };
    const auto at = [](engine::Point p) { return engine::Rect{p.x, p.y, buttonW, buttonH}; };
    Area right = button("img/btn_right.png", "img/btn_right.png", at(spec_.rightButton));
    right.alpha(0).onRelease([this] { turn(+1); });
    Area left = button("img/btn_lrft.png", "img/btn_lrft.png", at(spec_.leftButton));
    left.alpha(0).onRelease([this] { turn(-1); });
    // The buttons stay for the rest of the visit, whatever is selected later.
    area(spec_.area)
        .liveWhile(std::not_fn(unlocked))
        .wants(Item::Wrench, [this, right = right.ptr(), left = left.ptr()] {
            // Also ends the wrench area, whose condition reads this flag.
            unlocked_ = true;
            right->setAlpha(buttonAlpha);
            left->setAlpha(buttonAlpha);
        });
    backArrow([this] { return spec_.back(previousScene()); });
}

void ValveView::turn(int direction)
{
    if (ctx.isSE)
        pipe();
    int& angle = valveAngle(record(), spec_.valve);
    const auto next = turnedValve(angle, direction);
    if (!next) {
        // At the stop the wheel only nudges: at 60 it goes to 63 and then, delayed until that is
        // done, back to 60. The record isn't touched.
        const double bump = angle + (direction < 0 ? -3 : 3);
        tween(wheel_.ptr(), {{{engine::Property::Rotation, bump}}, 250});
        tween(wheel_.ptr(), {{{engine::Property::Rotation, static_cast<double>(angle)}}, 250, 250});
        return;
    }
    // Must come before the chain is read below, or the chain would still hold the old angle.
    angle = *next;
    tween(wheel_.ptr(), {{{engine::Property::Rotation, static_cast<double>(angle)}}, 450});
    const WaterChain chain = WaterChain::of(record());
    if (angle == WaterChain::rightAngle(spec_.valve)) {
        if (chain.reaches(spec_.valve))
            startWater();
    } else if (ctx.isSE) {
        // Any turn that ends off the right angle silences the water.
        ctx.engine.audio().fadeOut(waterChannel, 100);
    }
}

void ValveView::startWater()
{
    if (!ctx.isSE)
        return;
    auto& audio = ctx.engine.audio();
    // Starts silent so that the fade below can bring the sound up gently.
    audio.setVolume(waterChannel, 0);
    audio.play(sounds.river_sound, {waterChannel, -1});
    audio.fade(waterChannel, 1000, 0.4);
}

void ValveView::pipe()
{
    if (pipeCycle_)
        play(sounds.pipe_sound, *pipeCycle_);
    else
        play(sounds.pipe_sound);
}

// Without this the water would go on sounding in the next view.
void ValveView::leave()
{
    if (ctx.isSE)
        ctx.engine.audio().fadeOut(waterChannel, 500);
}

} // namespace vesk::game
