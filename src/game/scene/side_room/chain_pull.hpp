#pragma once

#include "engine/geometry.hpp"

#include <cmath>

namespace vesk::game {

// The rule of the side room's chain: where its picture's top edge stands, how fast it moves
// and when a finger that drags away lets it go. The chain always moves at one speed, so a
// movement lasts as long as the distance still to go asks.
struct ChainPull
{
    static constexpr double rest = -160;
    static constexpr double pulled = -40;
    static constexpr double hung = -50; // held down by the sack of sand
    static constexpr double pullMsPerPoint = 1600.0 / 120;
    static constexpr double returnMsPerPoint = 370.0 / 120;
    static constexpr double letGoDistance = 80;
    static constexpr double dropDelayMs = 100;
    static constexpr double hangDelayMs = 200;
    static constexpr double hangMs = 1700;
    static constexpr double cutSceneDelayMs = 150;

    static double duration(double from, double to, double msPerPoint)
    {
        return std::abs(to - from) * msPerPoint;
    }
    // More than the distance along either axis from where the touch began.
    static bool letsGo(engine::Point start, engine::Point now)
    {
        return std::abs(now.x - start.x) > letGoDistance || std::abs(now.y - start.y) > letGoDistance;
    }
};

} // namespace vesk::game
