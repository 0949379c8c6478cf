/*
 * Runs callbacks at set times on the clock the class refers to. every() stores the timer with its
 * first due time, after() is the same with one iteration, and advance() fires what is due.
 */
#include "timers.hpp"

#include <algorithm>

namespace vesk::engine {

Timers::Id Timers::after(Guard owner, double ms, std::function<void()> fn)
{
    return every(
        std::move(owner), ms, [fn = std::move(fn)](int) { fn(); }, 1);
}

Timers::Id Timers::every(Guard owner, double ms, std::function<void(int)> fn, int iterations)
{
    const Id id = next_++;
    timers_.push_back({id, std::move(owner), clock_ + ms, ms, iterations, 0, std::move(fn)});
    return id;
}

void Timers::cancel(Id id)
{
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

bool Timers::pending(Id id) const
{
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

void Timers::advance()
{
    const Id madeBefore = next_;
    std::erase_if(timers_, [](const Timer& t) { return !t.owner.alive(); });
    // The search starts afresh after each callback, because it may add or cancel timers and so
    // invalidate iterators.
    for (;;) {
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->id < madeBefore && it->due <= clock_ && (due == timers_.end() || it->due < due->due))
                due = it;
        if (due == timers_.end())
            return;
        if (!due->owner.alive()) {
            timers_.erase(due);
            continue;
        }
        // The next due time follows from the last one, not from the clock: a 100 ms timer first
        // looked at at 350 fires three times in a row and is next due at 400.
        const int count = ++due->count;
        const bool last = due->iterations > 0 && count >= due->iterations;
        // A repeat with no period would never let the frame end.
        due->due += due->period > 0 ? due->period : 1;
        // The callback runs from a copy, as it may cancel its own timer.
        auto fn = due->fn;
        if (last)
            timers_.erase(due);
        fn(count);
    }
}

} // namespace vesk::engine
