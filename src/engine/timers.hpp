#pragma once

#include "lifetime.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace vesk::engine {

// One-shot and repeating timers on the game clock. A timer runs only while its owner lives.
class Timers
{
  public:
    using Id = std::uint64_t;

    explicit Timers(const double& clock) : clock_(clock) {}

    Id after(Guard owner, double ms, std::function<void()> fn);
    // Runs `fn` every `ms`; `iterations` 0 repeats without end. `fn` gets the count from 1.
    Id every(Guard owner, double ms, std::function<void(int)> fn, int iterations = 0);
    void cancel(Id id);
    bool pending(Id id) const;
    std::size_t size() const { return timers_.size(); }

    // Fires what is due by the clock, earliest first. Timers made while it runs wait a frame.
    void advance();

  private:
    struct Timer
    {
        Id id;
        Guard owner;
        double due;
        double period;
        int iterations; // 0: without end
        int count;
        std::function<void(int)> fn;
    };
    const double& clock_;
    std::vector<Timer> timers_;
    Id next_ = 1;
};

} // namespace vesk::engine
