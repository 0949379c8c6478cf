/*
 * Tests tweens, timers, audio channels and scene changes on the engine's game clock. Each engine
 * test builds its own TestEngine, sets something going, steps frames and checks the state or the
 * order of logged events. No real time passes, so the waits are exact to a frame. A frame lasts a
 * third of 100 ms, which is why checks in mid-course allow a tolerance while end values are
 * compared exactly.
 */
#include "fakes.hpp"

#include <gtest/gtest.h>

using namespace vesk::engine;
using vesk::testing::TestEngine;

// The spec gives 300 ms of movement after a 300 ms delay. At about 450 ms the box is halfway from
// 50 to 100, so 75; a start value taken when the tween was made would give 50. The tolerance of 6
// covers one frame, which moves it about 5.6.
TEST(Tweens, TakeStartValuesWhenTheDelayEnds)
{
    TestEngine t;
    auto box = t.engine.stage().add<RectShape>(10, 10, Color{});
    t.engine.tweens().to(box, {{{Property::X, 100}}, 300, 300});
    t.waitMs(100);
    box->setX(50); // changed during the delay
    t.waitMs(200 + 150);
    EXPECT_NEAR(box->x(), 75, 6);
    t.waitMs(200);
    EXPECT_EQ(box->x(), 100);
}

// The newer tween runs from 200 to 400 ms, so by 500 ms alpha must rest at 1 although the older
// one lasts until 1000. The second wait passes that point to show that losing the property does
// not cost the older tween its completion call.
TEST(Tweens, TheOneMadeLastOwnsThePropertyFromItsBeginningAndTheOtherStillCompletes)
{
    TestEngine t;
    auto box = t.engine.stage().add<RectShape>(10, 10, Color{});
    bool firstDone = false;
    t.engine.tweens().to(box, {{{Property::Alpha, 0}}, 1000, 0, Easing::Linear, [&] { firstDone = true; }});
    t.engine.tweens().to(box, {{{Property::Alpha, 1}}, 200, 200});
    t.waitMs(500);
    EXPECT_EQ(box->alpha(), 1);
    t.waitMs(600);
    EXPECT_TRUE(firstDone);
    EXPECT_EQ(box->alpha(), 1); // the older tween no longer writes it
}

TEST(Tweens, DefaultDurationIs500AndCurvesEndWhereTheyShould)
{
    EXPECT_EQ(TweenSpec{}.time, 500);
    for (Easing e : {Easing::Linear, Easing::InQuad, Easing::OutQuad, Easing::InOutQuad, Easing::InSine,
                     Easing::OutSine, Easing::OutExpo, Easing::InExpo}) {
        // The start is checked loosely because an exponential curve need not begin at zero: 2 to
        // the power of -10 is about 0.00098.
        EXPECT_NEAR(ease(e, 0), 0, 1e-3);
        EXPECT_NEAR(ease(e, 1), 1, 1e-9);
    }
    EXPECT_LT(ease(Easing::InQuad, 0.5), 0.5);
    EXPECT_GT(ease(Easing::OutExpo, 0.5), 0.9);
}

TEST(Tweens, DieWithTheirTargetAndSkipCompletionsOfGoneOwners)
{
    TestEngine t;
    auto box = t.engine.stage().add<RectShape>(10, 10, Color{});
    bool ran = false;
    {
        // The guard belongs to this inner scope, so the owner is gone before the first frame runs.
        Lifetime view;
        t.engine.tweens().to(
            box, {{{Property::Alpha, 0}}, 100, 0, Easing::Linear, [&] { ran = true; }, view.guard()});
    }
    t.waitMs(200);
    EXPECT_FALSE(ran);
    EXPECT_EQ(box->alpha(), 0); // the tween outlived the view that started it
    t.engine.tweens().to(box, {{{Property::Alpha, 1}}, 100});
    box->removeSelf();
    // The stage and this test both hold the box, so both must let go for it to die. Two frames are
    // less than the tween's 100 ms, so an empty list shows that it ended with its target and did
    // not simply run out.
    box.reset();
    t.frames(2);
    EXPECT_EQ(t.engine.tweens().size(), 0u);
}

// The repeating timer is due at 50, 100 and 150 ms and passes its call number, counted from 1,
// giving 11, 12 and 13. At 100 ms it ties with the single timer, which was made first, so 1 comes
// before 12. The timer due at 1000 ms loses its owner at 300 and must stay silent.
TEST(Timers, FireOnTheGameClockAndOnlyWhileTheirOwnerLives)
{
    TestEngine t;
    std::vector<int> fired;
    auto owner = std::make_unique<Lifetime>();
    t.engine.timers().after(owner->guard(), 100, [&] { fired.push_back(1); });
    t.engine.timers().every(
        owner->guard(), 50, [&](int n) { fired.push_back(10 + n); }, 3);
    t.engine.timers().after(owner->guard(), 1000, [&] { fired.push_back(99); });
    t.waitMs(300);
    owner.reset();
    t.waitMs(1000);
    EXPECT_EQ(fired, (std::vector<int>{11, 1, 12, 13})); // ties fire in the order they were made
}

// Asking for the same endless loop on its channel is no restart, so the mixer sees one start and
// the first notice stays in place. A different sound does replace it, and that notice reports an
// end that was not completed.
TEST(Audio, LoopAskedAgainKeepsRunningAndOtherPlaysReplace)
{
    TestEngine t;
    Audio& a = t.engine.audio();
    const Sound rain = a.load("sound/rain.wav"), knock = a.load("sound/knock.wav");
    std::vector<bool> ends;
    a.play(rain, {20, -1, [&](const AudioEnd& e) { ends.push_back(e.completed); }});
    a.play(rain, {20, -1});
    EXPECT_EQ(t.audio.started[20], 1);
    a.play(knock, {20, 0});
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(a.playing(20), "sound/knock.wav");
}

// The fake sound lasts 500 ms: still playing after 450, over after 550. The stopped play is
// checked without another frame, so its notice must come from within stop.
TEST(Audio, EndNoticesTellPlayedOutFromStopped)
{
    TestEngine t;
    Audio& a = t.engine.audio();
    const Sound knock = a.load("sound/knock.wav");
    std::vector<bool> ends;
    const auto note = [&](const AudioEnd& e) { ends.push_back(e.completed); };
    a.play(knock, {25, 0, note});
    t.waitMs(450);
    EXPECT_TRUE(a.isPlaying(25));
    t.waitMs(100);
    EXPECT_FALSE(a.isPlaying(25));
    a.play(knock, {25, 0, note});
    a.stop(25);
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
}

// A fade lowers the volume only on its way to the stop; afterwards the channel has its 0.8 back
// for the next sound. In the second half the volume is set 100 ms into the fade, and the sound
// must still play well after the fade would have ended.
TEST(Audio, FinishedFadeOutStopsAndRestoresVolumeWhileSetVolumeCancelsIt)
{
    TestEngine t;
    Audio& a = t.engine.audio();
    const Sound noise = a.load("sound/noise.wav");
    a.setVolume(21, 0.8);
    a.play(noise, {21, -1});
    a.fadeOut(21, 300);
    t.waitMs(150);
    EXPECT_LT(a.volume(21), 0.8);
    t.waitMs(200);
    EXPECT_FALSE(a.isPlaying(21));
    EXPECT_DOUBLE_EQ(a.volume(21), 0.8);

    a.play(noise, {21, -1});
    a.fadeOut(21, 300);
    t.waitMs(100);
    a.setVolume(21, 0.5);
    t.waitMs(400);
    EXPECT_TRUE(a.isPlaying(21));
    EXPECT_DOUBLE_EQ(a.volume(21), 0.5);
}

// With channels 1 and 2 held by endless loops, a play that names no channel gets 3. Zero is the
// answer for not played.
TEST(Audio, FreeChannelSkipsBusyOnes)
{
    TestEngine t;
    Audio& a = t.engine.audio();
    const Sound s = a.load("sound/x.wav");
    a.play(s, {1, -1});
    a.play(s, {2, -1});
    EXPECT_EQ(a.play(s), 3);
    EXPECT_EQ(a.play(Sound{}), 0); // a sound that did not load plays nowhere
}

namespace {
// Writes to a log shared by the scenes of a test, so the order across different scenes can be
// compared as one list.
struct Probe : Scene
{
    std::vector<std::string>& log;
    explicit Probe(std::vector<std::string>& l) : log(l) {}
    void create(const std::any&) override { log.push_back("create " + name()); }
    void exit() override { log.push_back("exit " + name()); }
};
} // namespace

// Before the first change there is no previous scene, hence the empty name. The last "a" is never
// left, so the log ends with its create, and one view remains on the layer.
TEST(Scenes, ExitRunsBeforeTheNextCreateAndThePreviousNameIsKept)
{
    TestEngine t;
    std::vector<std::string> log;
    auto& scenes = t.engine.scenes();
    scenes.add("a", [&] { return std::make_unique<Probe>(log); });
    scenes.add("b", [&] { return std::make_unique<Probe>(log); });
    scenes.go("a");
    EXPECT_EQ(scenes.previous(), "");
    scenes.go("b");
    scenes.go("a");
    EXPECT_EQ(log, (std::vector<std::string>{"create a", "exit a", "create b", "exit b", "create a"}));
    EXPECT_EQ(scenes.previous(), "b");
    EXPECT_EQ(t.engine.sceneLayer().size(), 1u);
}

// The button's handler belongs to the scene being left, so that scene must survive until the
// handler returns. Its timer is due at 500 ms and the test waits 600, so a timer that outlived the
// scene would show.
TEST(Scenes, LeavingFromAHandlerOfTheSceneIsSafeAndEndsItsTimers)
{
    TestEngine t;
    std::vector<std::string> log;
    auto& scenes = t.engine.scenes();
    struct Leaver : Scene
    {
        Engine& e;
        bool& fired;
        Leaver(Engine& en, bool& f) : e(en), fired(f) {}
        void create(const std::any&) override
        {
            auto b = view().add<Button>("img/sikaku.png", "", 480, 320);
            // Anchored at its corner, the button covers the area from 0,0 to 480,320, so the tap
            // at 100,100 lands on it.
            b->setAnchor(0, 0);
            b->onEvent([this](const ButtonEvent& ev) {
                if (ev.phase == Phase::Ended) {
                    e.scenes().go("b");
                    view().setAlpha(0.5); // still alive after leaving
                }
            });
            e.timers().after(guard(), 500, [this] { fired = true; });
        }
    };
    bool fired = false;
    scenes.add("a", [&] { return std::make_unique<Leaver>(t.engine, fired); });
    scenes.add("b", [&] { return std::make_unique<Probe>(log); });
    scenes.go("a");
    t.tap(100, 100);
    t.waitMs(600);
    EXPECT_EQ(scenes.current(), "b");
    EXPECT_FALSE(fired);
}

// Halfway through 400 ms both views stand near 0.5, with the old one below the new in the layer. A
// frame changes alpha by about 0.083, which the tolerance of 0.1 covers. The old view is kept by
// pointer so that it can be read during the fade.
TEST(Scenes, CrossFadeShowsBothViewsUntilItEndsThenOnlyTheNewOne)
{
    TestEngine t;
    std::vector<std::string> log;
    auto& scenes = t.engine.scenes();
    scenes.add("a", [&] { return std::make_unique<Probe>(log); });
    scenes.add("b", [&] { return std::make_unique<Probe>(log); });
    scenes.go("a");
    const auto oldView = scenes.currentScene()->viewPtr();
    scenes.go("b", {SceneEffect::CrossFade, 400});
    const auto newView = scenes.currentScene()->viewPtr();
    t.waitMs(200);
    EXPECT_EQ(t.engine.sceneLayer().size(), 2u);
    EXPECT_NEAR(oldView->alpha(), 0.5, 0.1);
    EXPECT_NEAR(newView->alpha(), 0.5, 0.1);
    EXPECT_LT(t.engine.sceneLayer().indexOf(oldView.get()), t.engine.sceneLayer().indexOf(newView.get()));
    t.waitMs(250);
    EXPECT_EQ(t.engine.sceneLayer().size(), 1u);
    EXPECT_EQ(t.engine.sceneLayer().child(0), newView);
    EXPECT_EQ(newView->alpha(), 1);
}

// The nested change must wait: create finishes and enter runs before the scene is left again. The
// log is compared before any frame, so the whole chain has to complete inside the outer call to
// go.
TEST(Scenes, AChangeAskedForInACreateHandlerRunsOnceThatSceneIsIn)
{
    TestEngine t;
    std::vector<std::string> log;
    auto& scenes = t.engine.scenes();
    struct Redirect : Probe
    {
        SceneManager& m;
        Redirect(std::vector<std::string>& l, SceneManager& sm) : Probe(l), m(sm) {}
        void create(const std::any& p) override
        {
            Probe::create(p);
            m.go("b");
            log.push_back("create done");
        }
        void enter() override { log.push_back("enter " + name()); }
    };
    scenes.add("a", [&] { return std::make_unique<Redirect>(log, scenes); });
    scenes.add("b", [&] { return std::make_unique<Probe>(log); });
    scenes.go("a");
    // There is no "enter b" because Probe does not log enter.
    EXPECT_EQ(log, (std::vector<std::string>{"create a", "create done", "enter a", "exit a", "create b"}));
    EXPECT_EQ(scenes.current(), "b");
    EXPECT_EQ(scenes.previous(), "a");
    t.frames(1);
    EXPECT_EQ(t.engine.sceneLayer().size(), 1u);
}

// A move of 600 ms takes 18 frames, so 9 frames are exactly half and the tolerance can be small.
// InQuad gives 0.5 squared, so 25; InSine gives 1 minus the cosine of 45 degrees, so 29.29.
TEST(Tweens, CurvesShapeTheWayOnTheGameClock)
{
    // Value at the middle of a 600 ms move from 0 to 100.
    const std::vector<std::pair<Easing, double>> cases{
        {Easing::Linear, 50},    {Easing::InQuad, 25},     {Easing::OutQuad, 75},   {Easing::InOutQuad, 50},
        {Easing::InSine, 29.29}, {Easing::OutSine, 70.71}, {Easing::InExpo, 3.125}, {Easing::OutExpo, 96.875},
        {Easing::InOutSine, 50}, {Easing::InOutExpo, 50}};
    for (const auto& [easing, middle] : cases) {
        TestEngine t;
        auto box = t.engine.stage().add<RectShape>(10, 10, Color{});
        t.engine.tweens().to(box, {{{Property::Y, 100}}, 600, 0, easing});
        t.frames(9); // 300 ms
        EXPECT_NEAR(box->y(), middle, 0.01) << static_cast<int>(easing);
        t.frames(9);
        EXPECT_EQ(box->y(), 100) << static_cast<int>(easing);
    }
    // The quarter points tell an in-out curve from a plain one.
    EXPECT_NEAR(ease(Easing::InOutQuad, 0.25), 0.125, 1e-9);
    // 1 - 2 * 0.25 * 0.25 is 0.875, where plain InQuad would give 0.5625.
    EXPECT_NEAR(ease(Easing::InOutQuad, 0.75), 0.875, 1e-9);
}

TEST(Timers, TimersMadeOrCancelledWhileTimersFireWaitForTheirTurn)
{
    TestEngine t;
    Lifetime owner;
    std::vector<std::string> fired;
    Timers& timers = t.engine.timers();
    // Declared ahead of the first timer, whose callback reads it by reference when it fires; by
    // then it holds the second timer's id.
    Timers::Id later = 0;
    timers.after(owner.guard(), 0, [&] {
        fired.push_back("first");
        // Due at once, but made while timers fire: it runs at the next frame.
        timers.after(owner.guard(), 0, [&] { fired.push_back("made inside"); });
        // Both timers are due in this frame, so the cancel must also hold for one whose turn is
        // just coming.
        timers.cancel(later);
    });
    later = timers.after(owner.guard(), 0, [&] { fired.push_back("cancelled"); });
    t.frames(1);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    t.frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "made inside"}));

    // A repeating timer that cancels itself from its own call stops there.
    Timers::Id self = 0;
    int runs = 0;
    self = timers.every(owner.guard(), 10, [&](int n) {
        ++runs;
        if (n == 2)
            timers.cancel(self);
    });
    t.waitMs(500);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(timers.size(), 0u);
}

// A loop count of 2 means two repeats after the first play: 3 times 500 ms. The last part shows
// that a gone owner silences the notice but not the sound, which plays out while the list of ends
// stays as it was.
TEST(Audio, CountedLoopsPlayOutOnTheClockAndNoticesSkipGoneOwners)
{
    TestEngine t;
    Audio& a = t.engine.audio();
    const Sound knock = a.load("sound/knock.wav"); // 500 ms each
    std::vector<int> ends;
    a.play(knock, {3, 2, [&](const AudioEnd& e) { ends.push_back(e.channel); }});
    t.waitMs(1450);
    EXPECT_TRUE(a.isPlaying(3)); // three plays take 1500 ms
    t.waitMs(100);
    EXPECT_FALSE(a.isPlaying(3));
    EXPECT_EQ(ends, std::vector<int>{3});

    a.play(knock, {4, -1});
    t.waitMs(5000);
    EXPECT_TRUE(a.isPlaying(4)); // a loop without end keeps on

    {
        Lifetime view;
        a.play(knock, {5, 0, [&](const AudioEnd& e) { ends.push_back(e.channel); }, view.guard()});
    }
    t.waitMs(600);
    EXPECT_FALSE(a.isPlaying(5));
    EXPECT_EQ(ends, std::vector<int>{3});
}
