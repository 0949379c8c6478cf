#pragma once

#include <array>
#include <cstddef>

namespace vesk::game {

// The locker's switch lock: seven push switches, at most one down at a time, and an enter bar.
// Pressing 7, 2, 1 and 5 in that order readies it; a single stray press spoils the entry until
// the enter bar resets it. The bar opens it only once the cabinet's rope is burnt.
struct BoxSwitchLock
{
    static constexpr int switches = 7;
    static constexpr std::array<int, 4> answer{7, 2, 1, 5};
    static constexpr int dead = 10;

    int progress = 0;
    int down = 0; // the switch that is down; 0 for none

    // A press on the switch that is down does nothing; it can't be pressed again.
    bool canPress(int k) const { return k != down; }
    void press(int k)
    {
        down = k;
        const bool next =
            progress < static_cast<int>(answer.size()) && answer[static_cast<std::size_t>(progress)] == k;
        progress = next ? progress + 1 : dead;
    }
    bool opens(bool ropeBurnt) const { return ropeBurnt && progress == static_cast<int>(answer.size()); }
    void reset() { *this = {}; }
};

} // namespace vesk::game
