#pragma once

#include "engine/geometry.hpp"

#include <optional>
#include <string>

namespace vesk::game {

// The accumulator's dial: 1 to 9, one step per press, stopping at both ends.
struct AccumulatorDial
{
    static constexpr int low = 1;
    static constexpr int high = 9;
    // The value after a press down (direction < 0) or up; none at the end stop.
    static std::optional<int> stepped(int value, int direction)
    {
        const int next = value + (direction < 0 ? -1 : 1);
        if (next < low || next > high)
            return std::nullopt;
        return next;
    }
};

// The dial as the dial close-up shows it at 2 to 9; its background shows it at 1. The lamp code
// shows the same pictures in the same places.
inline constexpr engine::Rect dialCloseUpAt[] = {
    {198.5, 199, 70, 35.5}, {202.5, 197.5, 69, 39.5}, {198, 191, 80.5, 47.5},   {196, 192.5, 74.5, 46.5},
    {196.5, 189, 79, 50.5}, {198.5, 188, 76.5, 52},   {198, 189.5, 78.5, 49.5}, {199, 191.5, 73, 48.5},
};
inline std::string dialCloseUpPicture(int value)
{
    return "img/vesk/ue_b_tikudenki_up_switch" + std::to_string(value) + ".jpg";
}

} // namespace vesk::game
