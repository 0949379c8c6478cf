/*
 * Checks presses against two fixed answers. OrderLock follows a single running position, while
 * ChordLock gathers touches with touchDown, turns them into text in closeChord and compares the
 * whole history; after a failure the caller has to call reset.
 */
#include "wall_b_locks.hpp"

#include <algorithm>
#include <utility>

namespace vesk::game {

bool OrderLock::press(int n)
{
    // The index stays within 0 to 4 because completing the order resets it. Pressing 15, 3, 15
    // leaves progress at 1, not 0.
    if (n == order[static_cast<std::size_t>(progress_)])
        ++progress_;
    else
        progress_ = n == order[0] ? 1 : 0; // the first switch always starts afresh
    if (progress_ < static_cast<int>(order.size()))
        return false;
    progress_ = 0;
    return true;
}

std::string chordText(std::vector<int> chord)
{
    // Sorting makes touch order irrelevant: 6 then 1 gives "[1,6,]".
    std::sort(chord.begin(), chord.end());
    std::string text = "[";
    for (const int n : chord)
        text += std::to_string(n) + ",";
    return text + "]";
}

bool ChordLock::touchDown(int n)
{
    if (n < 1 || n > switches || down(n) || std::find(chord_.begin(), chord_.end(), n) != chord_.end())
        return false;
    chord_.push_back(n);
    return true;
}

ChordLock::Outcome ChordLock::closeChord()
{
    const std::vector<int> chord = std::exchange(chord_, {});
    for (const int n : chord)
        down_[static_cast<std::size_t>(n - 1)] = true;
    if (!chord.empty())
        history_ += chordText(chord);
    // Tested before the all-down check, because the right answer also puts all six switches down.
    if (history_ == answer)
        return Outcome::Opened;
    if (std::all_of(down_.begin(), down_.end(), [](bool d) { return d; }))
        return Outcome::Failed;
    return Outcome::None;
}

void ChordLock::reset()
{
    down_ = {};
    chord_.clear();
    history_.clear();
}

} // namespace vesk::game
