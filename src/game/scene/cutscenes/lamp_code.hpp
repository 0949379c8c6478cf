#pragma once

#include <cstddef>
#include <vector>

namespace vesk::game {

enum class Lamp
{
    Left,
    Right,
    Both
};

// What one flash counts: the accumulator's lamps and the lighthouses read alike.
constexpr int signValue(Lamp l)
{
    switch (l) {
    case Lamp::Left:
        return 3;
    case Lamp::Right:
        return 1;
    case Lamp::Both:
        return 9;
    }
    return 0;
}

// The flashes for a number: as many flashes of both as nines fit, then lefts for the threes,
// then rights for the rest. For the accumulator's dial of 1 to 9 that is n div 3 lefts and
// n mod 3 rights, and 9 is one flash of both lamps.
inline std::vector<Lamp> lampCode(int n)
{
    std::vector<Lamp> code(static_cast<std::size_t>(n / 9), Lamp::Both);
    code.insert(code.end(), static_cast<std::size_t>(n % 9 / 3), Lamp::Left);
    code.insert(code.end(), static_cast<std::size_t>(n % 3), Lamp::Right);
    return code;
}

// The number that a run of flashes shows.
inline int reading(const std::vector<Lamp>& code)
{
    int sum = 0;
    for (const Lamp l : code)
        sum += signValue(l);
    return sum;
}

} // namespace vesk::game
