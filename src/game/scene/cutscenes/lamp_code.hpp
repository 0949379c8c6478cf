#pragma once

#include <vector>

namespace vesk::game {

enum class Lamp
{
    Left,
    Right,
    Both
};

// The accumulator's flashes for a dial value of 1 to 9: a left flash counts 3, a right flash 1,
// and 9 is one flash of both lamps.
inline std::vector<Lamp> lampCode(int n)
{
    if (n == 9)
        return {Lamp::Both};
    std::vector<Lamp> code(static_cast<std::size_t>(n / 3), Lamp::Left);
    code.insert(code.end(), static_cast<std::size_t>(n % 3), Lamp::Right);
    return code;
}

} // namespace vesk::game
