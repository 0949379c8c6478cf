/*
 * Turns the touches on a picture into events for one handler. A `Began` sets `holding_` and asks
 * the stage for the touch's focus; later phases are refused unless that hold exists, and the last
 * one releases it. The pressed look follows the finger in between.
 */
#include "button.hpp"

#include "stage.hpp"

namespace vesk::engine {

Button::Button(std::string defaultPath, std::string pressedPath, double w, double h)
    : defaultPath_(std::move(defaultPath)), pressedPath_(std::move(pressedPath))
{
    setSize(w, h);
}

void Button::setPressed(bool p)
{
    if (pressed_ != p) {
        pressed_ = p;
        // Without a pressed picture both states look the same, so no redraw is needed.
        if (!pressedPath_.empty())
            changed();
    }
}

bool Button::handleTouch(const TouchEvent& e)
{
    ButtonEvent b{e.phase, e.id, e.pos, e.start};
    switch (e.phase) {
    case Phase::Began:
        // Checked at the start only: a button disabled while held still reports how that touch
        // ends.
        if (!enabled_)
            return false;
        holding_ = true;
        setPressed(true);
        if (Stage* s = stage())
            s->setFocus(shared_from_this(), e.id);
        break;
    case Phase::Moved:
        if (!holding_)
            return false;
        setPressed(containsContentPoint(e.pos));
        break;
    case Phase::Ended:
        if (!holding_)
            return false;
        holding_ = false;
        setPressed(false);
        // The handler can therefore take `Ended` as a release on the button.
        if (!containsContentPoint(e.pos))
            b.phase = Phase::Cancelled;
        break;
    case Phase::Cancelled:
        if (!holding_)
            return false;
        holding_ = false;
        setPressed(false);
        break;
    }
    if (handler_) {
        // The handler may remove this button; keep it alive until it returns.
        auto keep = shared_from_this();
        handler_(b);
    }
    return true;
}

const std::string* Button::picturePath() const
{
    return pressed_ && !pressedPath_.empty() ? &pressedPath_ : &defaultPath_;
}

void Button::drawSelf(Canvas& canvas, const Affine& t, double alpha) const
{
    canvas.drawImage(*picturePath(), t, localBounds(), alpha);
}

} // namespace vesk::engine
