/*
 * Sends touches at stage coordinates through a test engine and checks which object receives which
 * phases. Handlers write what they get into logs or counters that the test compares, so the order
 * of delivery is checked too. A touch belongs from its start to the button that took it, wherever
 * the finger goes, and ends there as a release or a cancel.
 */
#include "fakes.hpp"

#include <gtest/gtest.h>

using namespace vesk::engine;
using vesk::testing::TestEngine;

namespace {

// Anchor 0, 0 makes r the button's box measured from its top left corner. The handler keeps a
// reference to log, so log must outlive the touches sent to the button.
std::shared_ptr<Button> addButton(Group& parent, Rect r, std::vector<Phase>& log)
{
    auto b = parent.add<Button>("img/sikaku.png", "", r.w, r.h);
    b->setAnchor(0, 0);
    b->setPosition(r.x, r.y);
    b->onEvent([&log](const ButtonEvent& e) { log.push_back(e.phase); });
    return b;
}

} // namespace

TEST(Touch, ButtonKeepsItsTouchAndReportsReleaseOutsideAsCancelled)
{
    TestEngine t;
    std::vector<Phase> log;
    addButton(t.engine.stage(), {100, 100, 50, 50}, log);
    t.touch(1, Phase::Began, 120, 120);
    t.touch(1, Phase::Moved, 300, 300);
    t.touch(1, Phase::Ended, 300, 300);
    EXPECT_EQ(log, (std::vector<Phase>{Phase::Began, Phase::Moved, Phase::Cancelled}));

    log.clear();
    t.touch(2, Phase::Began, 120, 120);
    t.touch(2, Phase::Ended, 125, 125);
    EXPECT_EQ(log, (std::vector<Phase>{Phase::Began, Phase::Ended}));
}

// The group's own slot is the only owner of the child it moves: the move must not free it.
TEST(Touch, ChildMovedFromItsOwnSlotStaysAliveAndTakesTheTouch)
{
    TestEngine t;
    std::vector<Phase> below, above;
    auto group = t.engine.stage().add<Group>();
    addButton(*group, {100, 100, 50, 50}, below);
    addButton(*group, {100, 100, 50, 50}, above);
    // Weak, because a shared pointer here would keep the child alive and hide a premature release.
    const std::weak_ptr<DisplayObject> moved = group->child(0);

    // The index 2 still counts the child itself; once it has left slot 0 it lands at 1. There it
    // lies on top of the other button, which has the same box, and so takes the touch.
    group->insertAt(group->size(), group->child(0));
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ(group->child(1), moved.lock());

    t.touch(1, Phase::Began, 120, 120);
    t.touch(1, Phase::Ended, 120, 120);
    EXPECT_EQ(below, (std::vector<Phase>{Phase::Began, Phase::Ended}));
    EXPECT_TRUE(above.empty());
}

TEST(Touch, ButtonSwitchedOffMidTouchStillGetsItsEnd)
{
    TestEngine t;
    std::vector<Phase> log;
    auto b = addButton(t.engine.stage(), {0, 0, 50, 50}, log);
    t.touch(1, Phase::Began, 10, 10);
    // The touch was taken at its start, so the end goes to its owner without a new hit test, which
    // alpha 0 would fail.
    b->setAlpha(0);
    t.touch(1, Phase::Ended, 10, 10);
    EXPECT_EQ(log, (std::vector<Phase>{Phase::Began, Phase::Ended}));
    // At alpha 0 a new touch passes it by.
    log.clear();
    t.touch(2, Phase::Began, 10, 10);
    EXPECT_TRUE(log.empty());
}

TEST(Touch, ChildrenOfAnInvisibleGroupTakeNoTouchEvenIfHitTestable)
{
    TestEngine t;
    auto group = t.engine.stage().add<Group>();
    auto cover = group->add<RectShape>(480, 320, Color{});
    cover->setAnchor(0, 0);
    cover->setAlpha(0);
    cover->setHitTestable(true);
    int touches = 0;
    cover->onTouch([&](const TouchEvent&) { return ++touches, true; });

    t.touch(1, Phase::Began, 10, 10);
    EXPECT_EQ(touches, 1); // invisible but hit-testable
    group->setAlpha(0);
    t.touch(2, Phase::Began, 10, 10);
    EXPECT_EQ(touches, 1);
}

TEST(Touch, RaisingTheBlockerCancelsTouchesInProgress)
{
    TestEngine t;
    std::vector<Phase> log;
    auto blocker = t.engine.stage().add<RectShape>(480, 320, Color{});
    blocker->setAnchor(0, 0);
    blocker->setAlpha(0);
    blocker->setHitTestable(true);
    blocker->setCancelsTouchesWhenRaised(true);
    blocker->onTouch([](const TouchEvent&) { return true; });
    // Starting at the back leaves the first touch to the button. Raising the blocker cancels that
    // touch, and the release that follows adds nothing to the log.
    blocker->toBack();
    addButton(t.engine.stage(), {0, 0, 60, 45}, log);

    t.touch(1, Phase::Began, 10, 10);
    blocker->toFront();
    t.touch(1, Phase::Ended, 10, 10);
    EXPECT_EQ(log, (std::vector<Phase>{Phase::Began, Phase::Cancelled}));
}

TEST(Touch, TapsCountUpOnTheSameObjectWithinTheInterval)
{
    TestEngine t;
    auto target = t.engine.stage().add<RectShape>(100, 100, Color{});
    target->setAnchor(0, 0);
    std::vector<int> counts;
    target->onTap([&](const TapEvent& e) { return counts.push_back(e.numTaps), true; });

    t.tap(50, 50);
    t.tap(52, 50);
    // Longer than the tap interval, so the next tap counts as 1 again.
    t.waitMs(400);
    t.tap(50, 50);
    // A release far from its start is no tap.
    t.touch(3, Phase::Began, 10, 10);
    t.touch(3, Phase::Ended, 60, 10);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));

    // A tap on another object in between starts the count again.
    auto other = t.engine.stage().add<RectShape>(50, 50, Color{});
    other->setAnchor(0, 0);
    other->setPosition(200, 0);
    other->onTap([](const TapEvent&) { return true; });
    // Counts 2: the drag before it was no tap and did not break the run begun by the last tap.
    t.tap(50, 50);
    t.tap(210, 10);
    t.tap(50, 50);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 2, 1}));
}

TEST(Touch, RotatedObjectsAreHitInTheirOwnShape)
{
    TestEngine t;
    std::vector<Phase> log;
    // Centred on (240, 160), the box spans x 140 to 340 and y 150 to 170. Turned by 90 degrees it
    // spans x 230 to 250 and y 60 to 260, so (330, 160) misses and (240, 250) hits.
    auto b = t.engine.stage().add<Button>("img/sikaku.png", "", 200, 20);
    b->setPosition(240, 160);
    b->setRotation(90);
    b->onEvent([&](const ButtonEvent& e) { log.push_back(e.phase); });
    t.touch(1, Phase::Began, 330, 160); // inside the unturned box, outside the turned one
    EXPECT_TRUE(log.empty());
    t.touch(2, Phase::Began, 240, 250);
    EXPECT_EQ(log.size(), 1u);
}

TEST(Touch, HandlerMayRemoveItsOwnObject)
{
    TestEngine t;
    auto b = t.engine.stage().add<Button>("img/sikaku.png", "", 50, 50);
    b->setAnchor(0, 0);
    // A shared pointer in the capture would make the button own itself through its handler. The
    // locked copy keeps it alive until the handler returns, even though removeSelf takes it off
    // the stage.
    b->onEvent([weak = std::weak_ptr<Button>(b)](const ButtonEvent& e) {
        if (e.phase == Phase::Ended)
            if (auto self = weak.lock())
                self->removeSelf();
    });
    b.reset();
    t.tap(10, 10);
    EXPECT_EQ(t.engine.stage().size(), 1u); // only the scene layer is left
}

TEST(Touch, TwoFingersHoldTwoButtonsAtOnce)
{
    TestEngine t;
    std::vector<std::pair<int, Phase>> left, right;
    auto a = t.engine.stage().add<Button>("img/sikaku.png", "", 100, 100);
    auto b = t.engine.stage().add<Button>("img/sikaku.png", "", 100, 100);
    a->setPosition(100, 100);
    b->setPosition(300, 100);
    a->onEvent([&](const ButtonEvent& e) { left.emplace_back(e.touchId, e.phase); });
    b->onEvent([&](const ButtonEvent& e) { right.emplace_back(e.touchId, e.phase); });

    t.touch(1, Phase::Began, 100, 100);
    t.touch(2, Phase::Began, 300, 100);
    EXPECT_TRUE(a->pressed() && b->pressed());
    t.touch(2, Phase::Moved, 110, 100); // over the other button, still held by its own
    t.touch(1, Phase::Ended, 100, 100);
    t.touch(2, Phase::Ended, 300, 100);
    EXPECT_EQ(left, (std::vector<std::pair<int, Phase>>{{1, Phase::Began}, {1, Phase::Ended}}));
    EXPECT_EQ(right,
              (std::vector<std::pair<int, Phase>>{{2, Phase::Began}, {2, Phase::Moved}, {2, Phase::Ended}}));
}

TEST(Touch, AnObjectMadeByAReleaseHandlerTakesNoneOfThatRelease)
{
    TestEngine t;
    std::vector<std::string> log;
    // The name is captured by value, since the handlers outlive the call that sets them. The touch
    // handlers return false and let the touch go on to the object below; the tap handler returns
    // true and ends it there, so the log has a single tap.
    const auto area = [&](const std::string& name) {
        auto r = t.engine.stage().add<RectShape>(100, 100, Color{});
        r->setPosition(50, 50);
        r->onTouch([&log, name](const TouchEvent& e) {
            log.push_back(name + (e.phase == Phase::Began ? " began" : " ended"));
            return false;
        });
        r->onTap([&log, name](const TapEvent&) { return log.push_back(name + " tap"), true; });
        return r;
    };
    area("below");
    auto top = area("top");
    top->onTouch([&](const TouchEvent& e) {
        log.push_back(e.phase == Phase::Began ? "top began" : "top ended");
        // The new object lies on top at the same spot, but the receivers of this release are
        // already settled, so it logs neither an end nor a tap.
        if (e.phase == Phase::Ended)
            area("new"); // a view that opens on top of the one touched
        return false;
    });
    t.tap(50, 50);
    EXPECT_EQ(log,
              (std::vector<std::string>{"top began", "below began", "top ended", "below ended", "top tap"}));
}

TEST(Touch, GroupAtAlphaZeroHidesItsChildrenFromTheScreenAndTheReplay)
{
    TestEngine t;
    auto group = t.engine.stage().add<Group>();
    auto picture = group->add<Image>("img/vesk/main_a.jpg", 480, 320);
    picture->setAnchor(0, 0);
    EXPECT_EQ(t.draw().size(), 1u);
    // Only the group changes; the picture's effective alpha takes in that of its parents, so it
    // must be 0 as well.
    group->setAlpha(0);
    EXPECT_TRUE(t.draw().empty());
    std::vector<VisiblePicture> seen;
    t.engine.stage().collectPictures(seen, {}, 1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(picture->effectiveAlpha(), 0);
}

TEST(Touch, AWebViewTakesOnlyTheFingersThatBeganOnIt)
{
    TestEngine t;
    std::vector<Phase> log;
    addButton(t.engine.stage(), {0, 0, 100, 100}, log);
    t.engine.webViews().create({300, 0, 100, 100});
    // The ids -1 and 0, which code often uses for no finger, must work like other ids. The web
    // view covers x 300 to 400, so touches at 50 did not begin on it.
    for (const int finger : {-1, 0, 7}) {
        log.clear();
        t.touch(finger, Phase::Began, 50, 50);
        t.touch(finger, Phase::Ended, 50, 50);
        EXPECT_EQ(log, (std::vector<Phase>{Phase::Began, Phase::Ended})) << "finger " << finger;
    }
}

TEST(Touch, ChildThatOutlivesItsGroupHasNoParent)
{
    auto child = std::make_shared<Group>();
    {
        auto group = std::make_shared<Group>();
        // The child is owned outside as well and outlives the group, whose end must clear the
        // child's link to its parent.
        group->insert(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    child->removeSelf(); // nothing to reach
}
