/*
 * Moves object properties over time. to() only stores a tween; advance() begins it once its delay
 * is over, reads the starting values then, and writes eased values until the time is up. claims_
 * names the one tween that may write each property of each object, so overlapping tweens do not
 * fight. Completions run after the pass over tweens_.
 */
#include "tweens.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::engine {

double ease(Easing e, double t)
{
    // Late frames push progress past 1, so the input is held to the range the curves are meant
    // for.
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
    case Easing::Linear:
        return t;
    case Easing::InQuad:
        return t * t;
    case Easing::OutQuad:
        return t * (2 - t);
    case Easing::InOutQuad:
        return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::InSine:
        return 1 - std::cos(t * M_PI / 2);
    case Easing::OutSine:
        return std::sin(t * M_PI / 2);
    case Easing::InOutSine:
        return -(std::cos(M_PI * t) - 1) / 2;
    case Easing::InExpo:
        // The power is about 0.001 at t = 0, so the end is given exactly to avoid a small jump.
        return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
    case Easing::OutExpo:
        return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Easing::InOutExpo:
        if (t == 0 || t == 1)
            return t;
        return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    }
    return t;
}

Tweens::Id Tweens::to(const ObjectPtr& target, TweenSpec spec)
{
    const Id id = next_++;
    tweens_.push_back({id, target, target.get(), std::move(spec), clock_});
    return id;
}

void Tweens::cancel(Id id)
{
    const auto it = std::find_if(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
    if (it == tweens_.end())
        return;
    // A tween that has not begun has no channels and so no claims to give up. The property keeps
    // its present value, and an older tween that lost it does not get it back.
    for (const Channel& c : it->channels)
        if (owns(*it, c.property))
            claims_.erase({it->key, c.property});
    tweens_.erase(it);
}

void Tweens::cancelAll(const DisplayObject* target)
{
    std::vector<Id> ids;
    for (const Tween& t : tweens_)
        if (t.key == target)
            ids.push_back(t.id);
    // cancel() erases from tweens_, which is why the ids are gathered first.
    for (Id id : ids)
        cancel(id);
}

bool Tweens::running(Id id) const
{
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
}

bool Tweens::owns(const Tween& t, Property p) const
{
    const auto it = claims_.find({t.key, p});
    return it != claims_.end() && it->second == t.id;
}

void Tweens::advance()
{
    const Id madeBefore = next_;
    std::vector<std::pair<std::function<void()>, Guard>> completions;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        Tween& t = *it;
        const ObjectPtr target = t.target.lock();
        if (!target) {
            // The key is only compared, never followed, so it still serves to clear the claims of
            // an object that is gone.
            for (const Channel& c : t.channels)
                if (owns(t, c.property))
                    claims_.erase({t.key, c.property});
            it = tweens_.erase(it);
            continue;
        }
        const double begin = t.made + t.spec.delay;
        if (t.id >= madeBefore || clock_ < begin) {
            ++it;
            continue;
        }
        if (!t.begun) {
            t.begun = true;
            // A free property gets claim 0, below every id. When tween 5 begins on a property
            // tween 3 is moving, 3 stops writing it but runs on to its end and still completes.
            for (const auto& [property, value] : t.spec.to) {
                t.channels.push_back({property, target->get(property), value});
                // The tween made last has the property from the moment it begins.
                auto& claim = claims_[{t.key, property}];
                if (claim < t.id)
                    claim = t.id;
            }
        }
        const double progress = t.spec.time > 0 ? (clock_ - begin) / t.spec.time : 1;
        const double k = ease(t.spec.easing, progress);
        for (const Channel& c : t.channels)
            if (owns(t, c.property))
                target->set(c.property, progress >= 1 ? c.to : c.from + (c.to - c.from) * k);
        if (progress >= 1) {
            for (const Channel& c : t.channels)
                if (owns(t, c.property))
                    claims_.erase({t.key, c.property});
            if (t.spec.onComplete)
                completions.emplace_back(std::move(t.spec.onComplete), t.spec.owner);
            it = tweens_.erase(it);
            continue;
        }
        ++it;
    }
    // A completion may make or cancel tweens, which would break the iterator of the loop above. By
    // now its own tween is gone and its claims are free.
    for (auto& [fn, owner] : completions)
        if (owner.alive())
            fn();
}

} // namespace vesk::engine
