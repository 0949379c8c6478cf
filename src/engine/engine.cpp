/*
 * Runs one game for the device: frame() moves the clock and then advances the parts, touch() and
 * key() hand input to the first taker, and draw() paints the result. draw() also resets the state
 * that needsDraw() compares against.
 */
#include "engine.hpp"

#include <iostream>

namespace vesk::engine {

void Console::line(const std::string& text) const
{
    if (sink_)
        sink_(text);
    else
        std::cerr << text << '\n';
}

void Console::missing(const std::string& path)
{
    // insert() tells whether the path was new, so an asset asked for on many frames is reported
    // once.
    if (missing_.insert(path).second)
        line("missing asset: " + path);
}

Engine::Engine(Devices devices)
    : audio_(clock_, devices.audio), scenes_(*sceneLayer_, tweens_), webViews_(devices.web),
      console_(std::move(devices.console)), storage_(devices.storage), system_(devices.system),
      measurer_(devices.measurer)
{
    sceneLayer_->setName("scenes");
    stage_->insert(sceneLayer_);
    stage_->setMeasurer(measurer_);
}

void Engine::frame(double ms)
{
    clock_ += ms;
    scenes_.collect();
    timers_.advance();
    tweens_.advance();
    stage_->advance(clock_);
    audio_.advance();
    webViews_.advance(console_);
}

void Engine::touch(const TouchInput& input)
{
    if (alerts_.active()) {
        alerts_.handleTouch(input);
        return;
    }
    if (webViews_.handleTouch(input))
        return;
    stage_->dispatch(input, clock_);
}

bool Engine::key(const KeyEvent& event)
{
    std::erase_if(keyListeners_, [](const KeyListener& l) { return !l.owner.alive(); });
    // A listener may add another while it runs, which could reallocate the vector, so the loop
    // walks a copy. It may also end an owner's lifetime, hence the second alive() check.
    const auto listeners = keyListeners_;
    for (const auto& l : listeners)
        if (l.owner.alive() && l.fn(event))
            return true;
    return false;
}

void Engine::addKeyListener(std::function<bool(const KeyEvent&)> listener, Guard owner)
{
    keyListeners_.push_back({std::move(listener), std::move(owner)});
}

bool Engine::needsDraw() const
{
    return stage_->dirty() || webViews_.changed() || alerts_.active() != alertShown_ || alerts_.active();
}

void Engine::drawStage(Canvas& canvas) const
{
    stage_->draw(canvas, Affine{}, 1);
}

void Engine::draw(Canvas& canvas)
{
    stage_->draw(canvas, Affine{}, 1);
    webViews_.draw(canvas, contentSize);
    alerts_.draw(canvas, measurer_, contentSize);
    // When an alert closes, active() turns false while this stays true, which forces one more draw
    // to wipe it.
    alertShown_ = alerts_.active();
    stage_->markClean();
}

} // namespace vesk::engine
