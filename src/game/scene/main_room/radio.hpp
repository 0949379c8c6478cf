#pragma once

#include <array>

namespace vesk::game {

// The radio's dial: three knobs of eight positions and a power switch. Tuned to 6, 1, 3 with
// the power on, it plays the knocks.
struct RadioDial
{
    static constexpr int positions = 8;
    static constexpr std::array<int, 3> answer{6, 1, 3};

    std::array<int, 3> knobs{};
    bool power = false;

    static int turned(int position) { return (position + 1) % positions; }
    bool tuned() const { return power && knobs == answer; }
};

// The knocks of one pass, by the wooden knock each sounds (1 to 3), and the pass's order.
struct KnockSequence
{
    static constexpr std::array<int, 6> knocks{2, 1, 3, 3, 1, 3};

    int index = 1; // 1 to 6

    int knock() const { return knocks[static_cast<std::size_t>(index - 1)]; }
    // Moves on; true when a pass has just ended and the next begins after the pause.
    bool advance()
    {
        index = index == static_cast<int>(knocks.size()) ? 1 : index + 1;
        return index == 1;
    }
};

} // namespace vesk::game
