/*
 * Declares the tweens that move an object's properties on the game clock, with their easing
 * curves. A TweenSpec says what to reach and how; Tweens keeps it with a weak hold on the target,
 * so a tween does not keep its object alive.
 */
#pragma once

#include "display.hpp"
#include "lifetime.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace vesk::engine {

enum class Easing
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo
};

double ease(Easing e, double t);

struct TweenSpec
{
    // Only end values are given; the start is read when the tween begins.
    std::vector<std::pair<Property, double>> to;
    double time = 500; // the default duration
    double delay = 0;
    Easing easing = Easing::Linear;
    std::function<void()> onComplete;
    // The completion runs only while its owner lives; the tween itself lives as long as its target.
    Guard owner;
};

class Tweens
{
  public:
    using Id = std::uint64_t;

    // Keeps a reference, so the clock variable must outlive this object.
    explicit Tweens(const double& clock) : clock_(clock) {}

    Id to(const ObjectPtr& target, TweenSpec spec);
    void cancel(Id id);
    void cancelAll(const DisplayObject* target);
    bool running(Id id) const;
    std::size_t size() const { return tweens_.size(); }

    void advance();

  private:
    struct Channel
    {
        Property property;
        double from;
        double to;
    };
    struct Tween
    {
        Id id;
        std::weak_ptr<DisplayObject> target;
        // Identifies the target in claims_ even after it has died; it must not be dereferenced.
        const DisplayObject* key;
        TweenSpec spec;
        double made;
        bool begun = false;
        // Empty until the tween begins.
        std::vector<Channel> channels;
    };
    using Claim = std::pair<const DisplayObject*, Property>;
    bool owns(const Tween& t, Property p) const;

    const double& clock_;
    std::vector<Tween> tweens_;
    // Who may write a property; without an entry no tween does.
    std::map<Claim, Id> claims_;
    Id next_ = 1;
};

} // namespace vesk::engine
