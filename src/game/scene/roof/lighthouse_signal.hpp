#pragma once

#include "game/scene/cutscenes/lamp_code.hpp"

#include <array>
#include <utility>
#include <vector>

namespace vesk::game {

// One flash of the lighthouses: the lights that take part and the dark wait before it.
struct SignalFlash
{
    Lamp lamps;
    double waitMs;
    bool operator==(const SignalFlash&) const = default;
};

// The lighthouses' endless signal, apart from its pictures. Its five groups are read with the
// lamp code; each reading plus one is a slot of the front door's ruler.
class LighthouseSignal
{
  public:
    static constexpr std::array<int, 5> readings{4, 7, 11, 15, 22};
    static constexpr double firstWaitMs = 1700; // before a group's first flash
    static constexpr double nextWaitMs = 400;   // before each other flash
    static constexpr double fadeInMs = 250;
    static constexpr double holdMs = 400;
    static constexpr double fadeOutMs = 50;
    static constexpr double pauseMs = 3000; // after the last group, then a step that changes nothing
    static constexpr double flashMs = fadeInMs + holdMs + fadeOutMs;

    // While the stove burns its smoke drifts in front of the right light and dims it.
    explicit LighthouseSignal(bool stoveBurning) : rightPeak_(stoveBurning ? 0.2 : 0.7) {}

    double leftPeak() const { return 0.7; }
    double rightPeak() const { return rightPeak_; }

    // The flashes of one loop, group after group.
    static std::vector<SignalFlash> flashes()
    {
        std::vector<SignalFlash> out;
        for (const int n : readings) {
            bool first = true;
            for (const Lamp l : lampCode(n)) {
                out.push_back({l, first ? firstWaitMs : nextWaitMs});
                first = false;
            }
        }
        return out;
    }

    // How long one loop lasts, its closing step lasting `stepMs`.
    static double loopMs(double stepMs)
    {
        double t = pauseMs + stepMs;
        for (const SignalFlash& f : flashes())
            t += f.waitMs + flashMs;
        return t;
    }

    // The halos' alphas (left, right) at `t` ms into a loop, on an exact clock.
    std::pair<double, double> at(double t) const
    {
        double start = 0;
        for (const SignalFlash& f : flashes()) {
            start += f.waitMs;
            if (t < start)
                return {0, 0};
            if (t < start + flashMs) {
                const double k = shape(t - start);
                const bool left = f.lamps != Lamp::Right, right = f.lamps != Lamp::Left;
                return {left ? k * leftPeak() : 0, right ? k * rightPeak() : 0};
            }
            start += flashMs;
        }
        return {0, 0};
    }

  private:
    // The part of its peak that a halo shows `t` ms into its flash.
    static double shape(double t)
    {
        if (t < fadeInMs)
            return t / fadeInMs;
        if (t < fadeInMs + holdMs)
            return 1;
        if (t < flashMs)
            return 1 - (t - fadeInMs - holdMs) / fadeOutMs;
        return 0;
    }

    double rightPeak_;
};

} // namespace vesk::game
