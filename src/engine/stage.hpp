#pragma once

#include "display.hpp"

#include <map>
#include <optional>

namespace vesk::engine {

// A finger (or the mouse) as the device reports it, in content points.
struct TouchInput
{
    int id = 0;
    Phase phase = Phase::Began;
    Point pos;
};

// The root of the display tree. It routes touches and taps and knows whether anything
// visible changed since the last frame was drawn.
class Stage : public Group
{
  public:
    Stage() = default;

    // Routes one phase of one finger. `now` is the game clock, for counting taps.
    void dispatch(const TouchInput& input, double nowMs);
    // Sends `cancelled` to every touch in progress and forgets them.
    void cancelAllTouches();
    void setFocus(const ObjectPtr& object, int touchId);
    void clearFocus(int touchId);
    bool touchInProgress() const { return !touches_.empty(); }

    bool dirty() const { return dirty_; }
    void markDirty() { dirty_ = true; }
    void markClean() { dirty_ = false; }

    TextMeasurer* measurer() const { return measurer_; }
    void setMeasurer(TextMeasurer* m) { measurer_ = m; }

    // The objects under a point that take touches (or taps), topmost first.
    std::vector<ObjectPtr> touchTargetsAt(Point p, bool taps) const;

  protected:
    void childRaised(DisplayObject& child) override;

  private:
    struct ActiveTouch
    {
        Point start;
        std::weak_ptr<DisplayObject> focus;
    };
    struct LastTap
    {
        std::weak_ptr<DisplayObject> target;
        Point pos;
        double time = -1e9;
        int count = 0;
    };
    void deliver(const std::vector<ObjectPtr>& targets, TouchEvent e);
    void deliverTap(const std::vector<ObjectPtr>& targets, Point pos, double nowMs);

    std::map<int, ActiveTouch> touches_;
    LastTap lastTap_;
    bool dirty_ = true;
    TextMeasurer* measurer_ = nullptr;
};

} // namespace vesk::engine
