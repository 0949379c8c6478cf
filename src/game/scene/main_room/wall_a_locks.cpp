/*
 * Turns finger positions and slider pushes into lock states. A drag is converted to a slot by
 * slotAt and accepted only for a free neighbouring slot, so columns neither share a slot nor jump
 * over one another; the slider lock keeps just a count of correct pushes and latches once open.
 */
#include "wall_a_locks.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::game {

int RulerLock::slotAt(double x)
{
    // Adding 0.5 before the floor rounds to the nearest centre: x = 122.2 gives 4 + 0.5, floored
    // to 4, so slot 5.
    return static_cast<int>(std::floor((x - firstCentre) / pitch + 0.5)) + 1;
}

bool RulerLock::taken(int slot) const
{
    return std::find(columns_.begin(), columns_.end(), slot) != columns_.end();
}

bool RulerLock::drag(int i, double fingerX)
{
    const int s = slotAt(fingerX);
    int& p = columns_[static_cast<std::size_t>(i)];
    if ((s != p + 1 && s != p - 1) || s < 1 || s > slots || taken(s))
        return false;
    p = s;
    return true;
}

bool RulerLock::open() const
{
    // Five distinct answer slots and five columns, so all being taken means no column lies
    // elsewhere.
    return std::all_of(answer.begin(), answer.end(), [this](int s) { return taken(s); });
}

bool RulerLock::clickDue(double nowMs)
{
    if (lastClick_ && nowMs - *lastClick_ <= clickSpacingMs)
        return false;
    lastClick_ = nowMs;
    return true;
}

bool SliderLock::push(int slider)
{
    if (open_)
        return false;
    switch (slider) {
    case 2:
        progress_ = 1; // always starts the order afresh
        break;
    case 1:
        // The order 2, 1, 3, 3, 1, 3 runs through progress 1, 2, 3, 4, 5 and then opens; a push
        // out of turn drops to 0.
        progress_ = progress_ == 1 ? 2 : progress_ == 4 ? 5 : 0;
        break;
    case 3:
        if (progress_ == 5)
            open_ = true;
        else
            progress_ = progress_ == 2 ? 3 : progress_ == 3 ? 4 : 0;
        break;
    default:
        break;
    }
    return open_;
}

} // namespace vesk::game
