#include "fakes.hpp"

#include <gtest/gtest.h>

using namespace vesk::engine;
using vesk::testing::TestEngine;

namespace {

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

TEST(Touch, ButtonSwitchedOffMidTouchStillGetsItsEnd)
{
    TestEngine t;
    std::vector<Phase> log;
    auto b = addButton(t.engine.stage(), {0, 0, 50, 50}, log);
    t.touch(1, Phase::Began, 10, 10);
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
    t.waitMs(400);
    t.tap(50, 50);
    // A release far from its start is no tap.
    t.touch(3, Phase::Began, 10, 10);
    t.touch(3, Phase::Ended, 60, 10);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST(Touch, RotatedObjectsAreHitInTheirOwnShape)
{
    TestEngine t;
    std::vector<Phase> log;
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
    b->onEvent([weak = std::weak_ptr<Button>(b)](const ButtonEvent& e) {
        if (e.phase == Phase::Ended)
            if (auto self = weak.lock())
                self->removeSelf();
    });
    b.reset();
    t.tap(10, 10);
    EXPECT_EQ(t.engine.stage().size(), 1u); // only the scene layer is left
}
