#pragma once

#include <array>
#include <string>
#include <vector>

namespace vesk::game {

// The keypad of the wall B box: sixteen switches, numbered row by row from the top left, that
// open when 15, 3, 5, 10 and 8 are pressed in a row. Presses count on touch-down.
class OrderLock
{
  public:
    static constexpr std::array<int, 5> order{15, 3, 5, 10, 8};

    // Counts switch `n` pressed; true when it completes the order.
    bool press(int n);
    // How many switches of the order have been pressed in a row, 0 to 4.
    int progress() const { return progress_; }

  private:
    int progress_ = 0;
};

// The safe's six switches, 1 2 3 over 4 5 6, pressed alone or several at once. Touch-downs
// that follow each other closely gather into one chord; each closed chord goes down and is
// written to the history. The answer is 2, then 1 with 6, then 4, then 3 with 5.
class ChordLock
{
  public:
    static constexpr int switches = 6;
    static constexpr const char* answer = "[2,][1,6,][4,][3,5,]";

    enum class Outcome
    {
        None,   // the attempt goes on
        Opened, // the history is the answer
        Failed  // all six are down and it is not
    };

    // A switch touched down: true when it joins the chord (a switch that is already down or
    // already in the chord adds nothing).
    bool touchDown(int n);
    // Closes the chord being gathered: its switches go down and its text joins the history.
    Outcome closeChord();
    // After a failed attempt: all up, the history empty.
    void reset();

    bool down(int n) const { return down_[static_cast<std::size_t>(n - 1)]; }
    const std::string& history() const { return history_; }
    const std::vector<int>& chord() const { return chord_; }

  private:
    std::array<bool, switches> down_{};
    std::vector<int> chord_;
    std::string history_;
};

// A chord's text: "[", each switch in ascending order followed by ",", then "]".
std::string chordText(std::vector<int> chord);

} // namespace vesk::game
