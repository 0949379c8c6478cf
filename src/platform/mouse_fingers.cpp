/*
 * Each call returns the touches to pass on at once, while a chord's lifts wait in `lifting_` until
 * frameDone() hands them out.
 */
#include "mouse_fingers.hpp"

#include <utility>

namespace vesk::platform {

using engine::Phase;
using engine::TouchInput;

std::vector<TouchInput> MouseFingers::press(engine::Point p, bool shift)
{
    // A marked click leaves `held_` alone, so its own move and release return nothing unless the
    // button was already held.
    if (shift) {
        marks_.push_back(p);
        return {};
    }
    if (held_)
        return {};
    held_ = true;
    return {{mouseFinger, Phase::Began, p}};
}

std::vector<TouchInput> MouseFingers::move(engine::Point p)
{
    if (!held_)
        return {};
    return {{mouseFinger, Phase::Moved, p}};
}

std::vector<TouchInput> MouseFingers::release(engine::Point p)
{
    if (!held_)
        return {};
    held_ = false;
    return {{mouseFinger, Phase::Ended, p}};
}

std::vector<TouchInput> MouseFingers::shiftReleased()
{
    std::vector<TouchInput> downs;
    // A chord still waiting to lift from the frame before goes first, so ids never overlap.
    for (auto& t : lifting_)
        downs.push_back(t);
    lifting_.clear();
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        // Ids follow the order of the clicks: three marks become 101, 102 and 103.
        const TouchInput down{firstMarkedFinger + static_cast<int>(i), Phase::Began, marks_[i]};
        downs.push_back(down);
        lifting_.push_back({down.id, Phase::Ended, down.pos});
    }
    marks_.clear();
    return downs;
}

std::vector<TouchInput> MouseFingers::frameDone()
{
    // Leaves `lifting_` empty, so a second call lifts nothing.
    return std::exchange(lifting_, {});
}

} // namespace vesk::platform
