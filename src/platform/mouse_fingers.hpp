#pragma once

#include "engine/stage.hpp"

#include <vector>

namespace vesk::platform {

// Turns the mouse into fingers. The left button is finger 1. While Shift is held each click
// places a marked finger instead; when Shift is let go they all touch down together, and
// they lift after the next frame, so a lock that wants two fingers at once can be played.
class MouseFingers
{
  public:
    static constexpr int mouseFinger = 1;
    static constexpr int firstMarkedFinger = 101;

    std::vector<engine::TouchInput> press(engine::Point p, bool shift);
    std::vector<engine::TouchInput> move(engine::Point p);
    std::vector<engine::TouchInput> release(engine::Point p);
    std::vector<engine::TouchInput> shiftReleased();
    // Called once a frame has run: lifts the fingers that touched down before it.
    std::vector<engine::TouchInput> frameDone();

    const std::vector<engine::Point>& marks() const { return marks_; }
    bool held() const { return held_; }

  private:
    bool held_ = false;
    std::vector<engine::Point> marks_;
    std::vector<engine::TouchInput> lifting_;
};

} // namespace vesk::platform
