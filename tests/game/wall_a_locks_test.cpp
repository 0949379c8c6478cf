/*
 * Checks two locks and the lamp code on plain values, with no scene or engine running. Ruler cases
 * replay a finger's x positions through drag() and compare the five slots left behind, and
 * clickDue() is fed made-up clock times. Slider cases push digits and compare the result, open
 * state and progress. Lamp cases turn a number into flashes and add them up again.
 */
#include "game/scene/cutscenes/lamp_code.hpp"
#include "game/scene/main_room/wall_a_locks.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vesk::game;

namespace {

// A drag of column `column` (from 0) through the finger's x positions.
struct Drag
{
    int column;
    std::vector<double> xs;
};

// The lock writes its moves into the array it was built on, so the by-value `start` holds the
// result and the caller's array stays unchanged.
std::array<int, 5> dragged(std::array<int, 5> start, const std::vector<Drag>& drags)
{
    RulerLock lock(start);
    for (const Drag& d : drags)
        for (double x : d.xs)
            lock.drag(d.column, x);
    return start;
}

double at(int slot)
{
    return RulerLock::centre(slot);
}

} // namespace

// Slot n is centred at 72 + 12.55 * (n - 1), so slot 27 lies at 398.3, and an x goes to the
// nearest centre. 60 gives 0: slotAt doesn't clamp to the slots a column can take, 1 to 27.
TEST(RulerLock, SlotUnderTheFinger)
{
    EXPECT_EQ(RulerLock::slotAt(72), 1);
    EXPECT_EQ(RulerLock::slotAt(398.3), 27);
    EXPECT_EQ(RulerLock::slotAt(72 + 12.55 * 0.49), 1);
    EXPECT_EQ(RulerLock::slotAt(72 + 12.55 * 0.51), 2);
    EXPECT_EQ(RulerLock::slotAt(60), 0);
}

TEST(RulerLock, ColumnsMoveOneFreeSlotAtATime)
{
    // A column follows only into the slot next to it: from 2, at(5) alone does nothing, while
    // at(3) takes it to 3.
    const std::array<int, 5> initial{2, 8, 14, 20, 26};
    struct Case
    {
        // Names count columns from 1 but drags from 0, so "column 5" is index 4.
        const char* name;
        std::vector<Drag> drags;
        std::array<int, 5> expected;
    } cases[] = {
        {"step by step right", {{0, {at(3), at(4), at(5)}}}, {5, 8, 14, 20, 26}},
        {"a swipe that skips slots waits", {{0, {at(5)}}}, {2, 8, 14, 20, 26}},
        {"and follows once the finger is back beside it", {{0, {at(5), at(3)}}}, {3, 8, 14, 20, 26}},
        {"stops beside its neighbour",
         {{0, {at(3), at(4), at(5), at(6), at(7), at(8), at(9)}}},
         {7, 8, 14, 20, 26}},
        {"column 1 stops in slot 1", {{0, {at(1), at(0), at(-1)}}}, {1, 8, 14, 20, 26}},
        {"column 5 stops in slot 27", {{4, {at(27), at(28)}}}, {2, 8, 14, 20, 27}},
        {"the answer from the start",
         {{0, {at(3), at(4), at(5)}},
          {2, {at(13), at(12)}},
          {3, {at(19), at(18), at(17), at(16)}},
          {4, {at(25), at(24), at(23)}}},
         {5, 8, 12, 16, 23}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dragged(initial, c.drags), c.expected) << c.name;
}

TEST(RulerLock, OpensOnlyOnTheAnswer)
{
    struct Case
    {
        std::array<int, 5> columns;
        bool open;
    } cases[] = {
        {{5, 8, 12, 16, 23}, true},  {{2, 8, 14, 20, 26}, false}, {{4, 8, 12, 16, 23}, false}, // four of five
        {{5, 8, 12, 16, 24}, false}, {{5, 8, 12, 17, 23}, false}, {{5, 9, 12, 16, 23}, false},
    };
    // Copied because the lock needs an array it may write to, which a const reference would not
    // give.
    for (auto c : cases)
        EXPECT_EQ(RulerLock(c.columns).open(), c.open) << c.columns[0] << c.columns[4];
}

// A click is due only when more than 50 has passed since the last one granted. Refused calls don't
// restart the wait, or 1051 would fail after 1050.
TEST(RulerLock, ClicksAreSpacedOnTheGameClock)
{
    std::array<int, 5> columns{2, 8, 14, 20, 26};
    RulerLock lock(columns);
    EXPECT_TRUE(lock.clickDue(1000));
    EXPECT_FALSE(lock.clickDue(1030));
    EXPECT_FALSE(lock.clickDue(1050));
    EXPECT_TRUE(lock.clickDue(1051));
    EXPECT_TRUE(lock.clickDue(1200));
}

TEST(SliderLock, OpensForTwoOneThreeThreeOneThree)
{
    struct Case
    {
        std::string order;
        bool open;
        int progress;
    } cases[] = {
        {"213313", true, 5},  {"2133213313", true, 5}, // the second 2 starts afresh
        {"213311", false, 0}, {"21331", false, 5},     {"21333", false, 0}, {"113313", false, 0},
        {"313313", false, 0}, {"2213313", true, 5},    {"21", false, 2},    {"2132", false, 1},
    };
    for (const Case& c : cases) {
        SliderLock lock;
        // push() stands before || in the loop so that it runs for every digit, even after an
        // opening.
        bool opened = false;
        for (char k : c.order)
            opened = lock.push(k - '0') || opened;
        EXPECT_EQ(opened, c.open) << c.order;
        EXPECT_EQ(lock.open(), c.open) << c.order;
        // The opening push doesn't raise the count, hence 5 for an opened lock. A wrong digit
        // drops it to 0, but a wrong 2 to 1, as in "2132".
        EXPECT_EQ(lock.progress(), c.progress) << c.order;
    }
}

TEST(LampCode, SignsAddUpToTheDial)
{
    using L = Lamp;
    // Right counts 1, Left 3 and Both 9, largest first: 8 is 3 + 3 + 1 + 1.
    const std::vector<Lamp> expected[] = {
        {L::Right},
        {L::Right, L::Right},
        {L::Left},
        {L::Left, L::Right},
        {L::Left, L::Right, L::Right},
        {L::Left, L::Left},
        {L::Left, L::Left, L::Right},
        {L::Left, L::Left, L::Right, L::Right},
        {L::Both}, // not three left flashes
    };
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(lampCode(n), expected[n - 1]) << n;
        EXPECT_EQ(reading(lampCode(n)), n);
    }
}

TEST(LampCode, LargerNumbersStartWithFlashesOfBoth)
{
    using L = Lamp;
    EXPECT_EQ(lampCode(11), (std::vector<Lamp>{L::Both, L::Right, L::Right}));
    EXPECT_EQ(lampCode(15), (std::vector<Lamp>{L::Both, L::Left, L::Left}));
    // 22 = 9 + 9 + 3 + 1.
    EXPECT_EQ(lampCode(22), (std::vector<Lamp>{L::Both, L::Both, L::Left, L::Right}));
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(reading(lampCode(n)), n) << n;
}
