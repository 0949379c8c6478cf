/*
 * Checks how mouse input becomes finger touches, without a window, since each call returns the
 * touches it causes. A plain press, move and release give theirs at once. Shift clicks only leave
 * marks; shiftReleased turns the marks into touches that begin together, and the next frameDone
 * ends them.
 */
#include "platform/mouse_fingers.hpp"

#include <gtest/gtest.h>

namespace vesk::platform {
namespace {

using engine::Phase;

TEST(MouseFingers, LeftButtonIsFingerOne)
{
    MouseFingers m;
    auto down = m.press({10, 20}, false);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].id, 1);
    EXPECT_EQ(down[0].phase, Phase::Began);
    EXPECT_EQ(m.move({12, 22}).at(0).phase, Phase::Moved);
    const auto up = m.release({15, 25});
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].phase, Phase::Ended);
    EXPECT_EQ(up[0].pos.x, 15);
    // Nothing held: motion and a stray release are not touches.
    EXPECT_TRUE(m.move({1, 1}).empty());
    EXPECT_TRUE(m.release({1, 1}).empty());
    EXPECT_TRUE(m.frameDone().empty());
}

TEST(MouseFingers, ShiftClicksTouchDownTogetherAndLiftAfterTheNextFrame)
{
    MouseFingers m;
    // Neither the press nor the release of a Shift click returns a touch; the click shows up as a
    // mark.
    EXPECT_TRUE(m.press({100, 50}, true).empty());
    EXPECT_TRUE(m.release({100, 50}).empty());
    EXPECT_TRUE(m.press({300, 60}, true).empty());
    EXPECT_TRUE(m.release({300, 60}).empty());
    ASSERT_EQ(m.marks().size(), 2u);
    EXPECT_TRUE(m.frameDone().empty()); // frames while Shift is held touch nothing

    const auto downs = m.shiftReleased();
    ASSERT_EQ(downs.size(), 2u);
    // Two fingers need two ids, and neither may be the mouse's own, or a plain click could be
    // mixed up with the chord.
    EXPECT_NE(downs[0].id, downs[1].id);
    for (const auto& d : downs) {
        EXPECT_EQ(d.phase, Phase::Began);
        EXPECT_NE(d.id, MouseFingers::mouseFinger);
    }
    EXPECT_EQ(downs[1].pos.x, 300);
    EXPECT_TRUE(m.marks().empty());

    const auto ups = m.frameDone();
    ASSERT_EQ(ups.size(), 2u);
    for (std::size_t i = 0; i < ups.size(); ++i) {
        // Each finger lifts under the id and at the place where it went down.
        EXPECT_EQ(ups[i].id, downs[i].id);
        EXPECT_EQ(ups[i].phase, Phase::Ended);
        EXPECT_EQ(ups[i].pos.x, downs[i].pos.x);
    }
    EXPECT_TRUE(m.frameDone().empty());
}

TEST(MouseFingers, AChordReleasedBeforeItsFrameLiftsBeforeTheNextTouchesDown)
{
    MouseFingers m;
    m.press({1, 1}, true);
    m.shiftReleased();
    m.press({2, 2}, true);
    const auto touches = m.shiftReleased();
    // One lift for the chord at 1,1 and one touch for the chord at 2,2.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, Phase::Ended);
    EXPECT_EQ(touches[1].phase, Phase::Began);
    // The id is used again, so the lift has to come first, or the same finger would go down twice.
    EXPECT_EQ(touches[0].id, touches[1].id);
    // The first chord has already lifted, which leaves the second one's finger.
    EXPECT_EQ(m.frameDone().size(), 1u);
}

TEST(MouseFingers, ShiftWithNoClicksTouchesNothing)
{
    MouseFingers m;
    EXPECT_TRUE(m.shiftReleased().empty());
    EXPECT_TRUE(m.frameDone().empty());
}

} // namespace
} // namespace vesk::platform
