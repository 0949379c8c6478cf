/*
 * Turns finger phases into touch and tap events for the objects of the tree. dispatch() keeps one
 * ActiveTouch per finger from Began to Ended or Cancelled, and sends each phase to the object that
 * holds the focus or, without one, to the objects under the point until one handles it. A release
 * close to its start also goes through deliverTap(), which counts quick taps in lastTap_.
 * Cancelling drops the entry in touches_, after which later phases of that finger are ignored.
 */
#include "stage.hpp"

namespace vesk::engine {

namespace {

constexpr double tapSlop = 10;        // points a tap may drift
constexpr double tapIntervalMs = 300; // between taps that count up

bool touchable(const DisplayObject& o)
{
    return o.visible() && (o.alpha() > 0 || o.hitTestable());
}

void collectTargets(const ObjectPtr& object, Point p, bool taps, std::vector<ObjectPtr>& out)
{
    // A group at alpha 0 hides its children from touches, even those marked hit-testable.
    if (auto* group = dynamic_cast<Group*>(object.get())) {
        if (!group->visible() || group->alpha() <= 0)
            return;
        // Children are listed in reverse and before their group, so the group is offered an event
        // only after they have declined it.
        for (auto it = group->children().rbegin(); it != group->children().rend(); ++it)
            collectTargets(*it, p, taps, out);
    }
    if (!touchable(*object))
        return;
    const bool wants = taps ? object->takesTaps() : object->takesTouches();
    if (wants && object->containsContentPoint(p))
        out.push_back(object);
}

} // namespace

std::vector<ObjectPtr> Stage::touchTargetsAt(Point p, bool taps) const
{
    std::vector<ObjectPtr> out;
    for (auto it = children().rbegin(); it != children().rend(); ++it)
        collectTargets(*it, p, taps, out);
    return out;
}

// The list holds shared pointers, so an object that a handler takes out of the tree stays alive
// until the loop is done.
void Stage::deliver(const std::vector<ObjectPtr>& targets, TouchEvent e)
{
    for (const auto& t : targets) {
        e.target = t.get();
        if (t->handleTouch(e))
            return;
    }
}

void Stage::dispatch(const TouchInput& input, double nowMs)
{
    TouchEvent e;
    e.phase = input.phase;
    e.id = input.id;
    e.pos = input.pos;

    if (input.phase == Phase::Began) {
        // The touch is recorded before delivery because setFocus(), called from a Began handler,
        // only works on a touch it can find here.
        touches_[input.id] = ActiveTouch{input.pos, {}};
        e.start = input.pos;
        deliver(touchTargetsAt(input.pos, false), e);
        return;
    }

    const auto it = touches_.find(input.id);
    if (it == touches_.end())
        return; // a phase of a touch that was cancelled or never began
    e.start = it->second.start;
    const ObjectPtr focus = it->second.focus.lock();
    const bool finished = input.phase == Phase::Ended || input.phase == Phase::Cancelled;
    // The entry goes before the handlers run, so they see this touch as over; focus and start were
    // read from it first.
    if (finished)
        touches_.erase(it);

    // The tap's targets are listed before the release's handlers run: what a handler opens
    // must not take the tap that opened it.
    const bool tap = input.phase == Phase::Ended && distance(e.start, input.pos) <= tapSlop;
    const auto tapTargets = tap ? touchTargetsAt(input.pos, true) : std::vector<ObjectPtr>{};

    // A focused object gets the phase even when the finger has left it. If it has died, the weak
    // pointer is empty and the objects under the point are asked instead.
    if (focus)
        deliver({focus}, e);
    else if (input.phase != Phase::Cancelled)
        deliver(touchTargetsAt(input.pos, false), e);

    if (tap)
        deliverTap(tapTargets, input.pos, nowMs);
}

void Stage::deliverTap(const std::vector<ObjectPtr>& targets, Point pos, double nowMs)
{
    for (const auto& t : targets) {
        // Each tap is measured against the one before: taps at 0, 250 and 500 ms count 1, 2, 3,
        // and one at 900 ms starts again at 1. The count belongs to the object that took the last
        // tap.
        const bool follows = lastTap_.target.lock() == t && nowMs - lastTap_.time <= tapIntervalMs &&
                             distance(lastTap_.pos, pos) <= tapSlop;
        TapEvent tap{follows ? lastTap_.count + 1 : 1, pos, t.get()};
        if (t->handleTap(tap)) {
            lastTap_ = {t, pos, nowMs, tap.numTaps};
            return;
        }
    }
}

void Stage::cancelAllTouches()
{
    // The map is emptied first, so a handler that calls back into the stage finds no touch in
    // progress and cannot disturb the loop.
    auto touches = std::move(touches_);
    touches_.clear();
    for (auto& [id, touch] : touches)
        if (ObjectPtr focus = touch.focus.lock())
            focus->handleTouch({Phase::Cancelled, id, touch.start, touch.start, focus.get()});
}

void Stage::setFocus(const ObjectPtr& object, int touchId)
{
    if (auto it = touches_.find(touchId); it != touches_.end())
        it->second.focus = object;
}

void Stage::clearFocus(int touchId)
{
    if (auto it = touches_.find(touchId); it != touches_.end())
        it->second.focus.reset();
}

// Raising such a child ends the touches in progress, except those already focused on it. A touch
// without focus is dropped with no event, since no one object holds it.
void Stage::childRaised(DisplayObject& child)
{
    if (!child.cancelsTouchesWhenRaised())
        return;
    auto touches = std::move(touches_);
    touches_.clear();
    for (auto& [id, touch] : touches) {
        ObjectPtr focus = touch.focus.lock();
        if (focus.get() == &child) {
            touches_[id] = touch;
            continue;
        }
        if (focus)
            focus->handleTouch({Phase::Cancelled, id, touch.start, touch.start, focus.get()});
    }
}

} // namespace vesk::engine
