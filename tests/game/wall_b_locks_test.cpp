/*
 * Checks an order lock and a chord lock by feeding them switch numbers directly. The order lock
 * judges each press at once, whereas the chord lock gathers touches until closeChord() judges them
 * and adds them to its history. Both keep state between calls, so each case starts with a fresh
 * lock.
 */
#include "game/scene/main_room/wall_b_locks.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace vesk::game {
namespace {

// Gives the last press's result only, so a row counts as open when its final number opens the
// lock.
bool opens(const std::vector<int>& presses)
{
    OrderLock lock;
    bool opened = false;
    for (const int n : presses)
        opened = lock.press(n);
    return opened;
}

TEST(OrderLock, OpensOnTheOrderAlone)
{
    // The order is 15, 3, 5, 10, 8. A wrong number loses all progress, but a 15 counts as a new
    // first step. In 15, 3, 3, 5, 10, 8 the second 3 resets the count, and the rest can't open it
    // without another 15.
    const struct
    {
        std::vector<int> presses;
        bool open;
    } cases[] = {
        {{15, 3, 5, 10, 8}, true},
        {{15, 3, 15, 3, 5, 10, 8}, true}, // 15 starts afresh
        {{1, 2, 15, 15, 3, 5, 10, 8}, true},
        {{15, 3, 3, 5, 10, 8}, false},
        {{15, 3, 5, 10, 10, 8}, false},
        {{3, 5, 10, 8}, false},
        {{15, 3, 5, 10}, false},
        {{15, 3, 5, 10, 7}, false},
        {{8, 10, 5, 3, 15}, false},
    };
    for (const auto& c : cases) {
        std::string text;
        for (const int n : c.presses)
            text += std::to_string(n) + " ";
        EXPECT_EQ(opens(c.presses), c.open) << text;
    }
}

TEST(OrderLock, AMissResetsTheCount)
{
    OrderLock lock;
    for (const int n : {15, 3, 5, 10})
        EXPECT_FALSE(lock.press(n));
    EXPECT_EQ(lock.progress(), 4);
    EXPECT_FALSE(lock.press(16));
    EXPECT_EQ(lock.progress(), 0);
    EXPECT_FALSE(lock.press(8)); // 8 alone after the miss
}

// Plays chords (each a list of switches touched down together) and gives the last outcome.
ChordLock::Outcome play(ChordLock& lock, const std::vector<std::vector<int>>& chords)
{
    // Overwritten by each chord, so an earlier outcome doesn't reach the caller.
    auto outcome = ChordLock::Outcome::None;
    for (const auto& chord : chords) {
        for (const int n : chord)
            lock.touchDown(n);
        outcome = lock.closeChord();
    }
    return outcome;
}

TEST(ChordLock, OpensOnTheAnswerAndFailsOnNearMisses)
{
    using O = ChordLock::Outcome;
    // The Failed rows have all six switches down; with 3 and 5 still up, the right first three
    // chords give None. History lists a chord's switches in ascending order, so touching 6 then 1
    // writes [1,6,].
    const struct
    {
        std::vector<std::vector<int>> chords;
        O outcome;
        const char* history;
    } cases[] = {
        {{{2}, {1, 6}, {4}, {3, 5}}, O::Opened, "[2,][1,6,][4,][3,5,]"},
        {{{2}, {6, 1}, {4}, {5, 3}}, O::Opened, "[2,][1,6,][4,][3,5,]"}, // order within a chord
        {{{2}, {1}, {6}, {4}, {3, 5}}, O::Failed, "[2,][1,][6,][4,][3,5,]"},
        {{{3, 5}, {2}, {1, 6}, {4}}, O::Failed, "[3,5,][2,][1,6,][4,]"},
        {{{2}, {1, 6}, {4, 3, 5}}, O::Failed, "[2,][1,6,][3,4,5,]"},
        {{{2}, {1, 6}, {4}}, O::None, "[2,][1,6,][4,]"},
        {{{1, 2, 3, 4, 5, 6}}, O::Failed, "[1,2,3,4,5,6,]"},
    };
    for (const auto& c : cases) {
        ChordLock lock;
        EXPECT_EQ(play(lock, c.chords), c.outcome) << c.history;
        EXPECT_EQ(lock.history(), c.history);
    }
}

// touchDown() returns true only for a switch that was still up. Closing a chord doesn't release
// its switches; reset() does, and clears the history too.
TEST(ChordLock, ASwitchCountsOnceUntilReset)
{
    ChordLock lock;
    EXPECT_TRUE(lock.touchDown(2));
    EXPECT_FALSE(lock.touchDown(2)); // twice in one chord
    EXPECT_EQ(lock.closeChord(), ChordLock::Outcome::None);
    EXPECT_EQ(lock.history(), "[2,]");
    EXPECT_FALSE(lock.touchDown(2)); // already down
    EXPECT_EQ(lock.closeChord(), ChordLock::Outcome::None);
    EXPECT_EQ(lock.history(), "[2,]"); // an empty chord writes nothing
    EXPECT_TRUE(lock.down(2));

    lock.reset();
    EXPECT_FALSE(lock.down(2));
    EXPECT_EQ(lock.history(), "");
    EXPECT_TRUE(lock.touchDown(2));
}

} // namespace
} // namespace vesk::game
