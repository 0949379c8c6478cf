#pragma once

// The rules of the two locks on wall A, without display.

#include <array>
#include <optional>

namespace vesk::game {

// The front door's last lock: five columns on a ruler of 27 slots, moved one slot at a time.
// It works on the record's own array of slots, so every move is kept at once.
class RulerLock
{
  public:
    static constexpr int slots = 27;
    static constexpr double firstCentre = 72;
    static constexpr double pitch = 12.55;
    static constexpr std::array<int, 5> answer{5, 8, 12, 16, 23};
    static constexpr double clickSpacingMs = 50;

    explicit RulerLock(std::array<int, 5>& columns) : columns_(columns) {}

    static double centre(int slot) { return firstCentre + (slot - 1) * pitch; }
    // The slot whose centre is nearest to x.
    static int slotAt(double x);

    int column(int i) const { return columns_[static_cast<std::size_t>(i)]; }
    bool taken(int slot) const;
    // Moves column i (from 0) to the finger's slot when that slot is free and next to it.
    bool drag(int i, double fingerX);
    bool open() const;
    // Whether a click sounds now; clicks closer than the spacing on the game clock are dropped.
    bool clickDue(double nowMs);

  private:
    std::array<int, 5>& columns_;
    std::optional<double> lastClick_;
};

// The chest's slider lock: the sliders pushed in the order 2, 1, 3, 3, 1, 3.
class SliderLock
{
  public:
    // Pushes slider 1, 2 or 3; true when that push opens the lock.
    bool push(int slider);
    bool open() const { return open_; }
    int progress() const { return progress_; }

  private:
    int progress_ = 0;
    bool open_ = false;
};

} // namespace vesk::game
