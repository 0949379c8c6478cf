#pragma once

#include <array>
#include <cstddef>

namespace vesk::game {

// The wheel lock of the projector's lid: three wheels of ten digits each, turned one step per
// tap, that open the lid at 2-5-6. Every visit starts at 0-0-0.
struct WheelLock
{
    static constexpr std::size_t wheels = 3;
    static constexpr std::array<int, wheels> answer{2, 5, 6};

    std::array<int, wheels> digits{};

    void turn(std::size_t wheel) { digits[wheel] = (digits[wheel] + 1) % 10; }
    bool open() const { return digits == answer; }
};

} // namespace vesk::game
