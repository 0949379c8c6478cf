// The shell on the game clock: title, menu, advertising, help pages, ending and the link rule.
#include "../engine/fakes.hpp"
#include "game/game.hpp"
#include "game/shell/advertising.hpp"
#include "game/shell/help.hpp"
#include "game/shell/links.hpp"
#include "game/shell/other_apps.hpp"
#include "game/shell/startup.hpp"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::game;
using engine::Phase;
using engine::Rect;
using engine::UrlRequest;
using engine::WebLink;

namespace {

// Resources with real-looking paths, for the pages that leave as file addresses.
class PageStorage : public vesk::testing::MemoryStorage
{
  public:
    std::string resourcePath(const std::string& p) const override
    {
        return resourceExists(p) ? "/res/" + p : std::string();
    }
};

// Pages that load nothing and offer one link wherever they are tapped.
class FakeWeb : public engine::WebContentFactory
{
  public:
    // Read at the moment of a tap, through each page's reference to this factory. Changing it
    // therefore also changes what pages that are already open will offer.
    WebLink link;
    std::vector<std::pair<std::string, bool>> loads;

    // The page keeps a reference to this factory, so the factory has to outlive every page it
    // makes.
    std::unique_ptr<engine::WebContent> make() override { return std::make_unique<Page>(*this); }

  private:
    struct Page : engine::WebContent
    {
        explicit Page(FakeWeb& w) : web(w) {}
        FakeWeb& web;
        void load(const std::string& address, bool resource) override
        {
            web.loads.emplace_back(address, resource);
        }
        bool poll() override { return false; }
        void layout(double) override {}
        double contentHeight() const override { return 0; }
        void draw(engine::Canvas&, Rect, double) override {}
        WebLink linkAt(engine::Point) const override { return web.link; }
        bool loading() const override { return false; }
        bool failed() const override { return false; }
        std::string failure() const override { return {}; }
    };
};

// Stage coordinates at which the tests tap. They follow the layout of the screens, so a control
// that moves needs its point changed here too.
constexpr engine::Point startButton{110, 180}, continueButton{110, 240}, helpButton{447, 167},
    playButton{340, 230};
constexpr engine::Point menuButton{27, 292}, backToTitle{27, 77}, forumButton{27, 127};
constexpr engine::Point endingForum{40, 230}, endingTitle{105, 230}, endingClose{430, 150};

// A complete game on fake devices. The member order matters: the engine is built from the fakes
// declared above it and the game from the engine, and destruction runs the other way, so the game
// goes first and the fakes last. The console callback captures this, so a Shell has to stay where
// it was built.
struct Shell
{
    vesk::testing::RecordingAudio audio;
    PageStorage storage;
    vesk::testing::QuietSystem system;
    FakeWeb web;
    std::vector<std::string> console;
    engine::Engine engine{{audio, storage, system, nullptr, &web,
                           [this](const std::string& line) { console.push_back(line); }}};
    std::unique_ptr<Game> game;

    explicit Shell(std::optional<Record> saved = std::nullopt)
    {
        for (const char* page :
             {"html/hints.html", "html/promotion.html", "html/review.html", "html/self_ad.html"})
            storage.resources[page] = "<p>page</p>";
        // Both documents must be in place before the Game is built, because start-up reads them
        // then. Without the marker isFirstAccess it would replace the saved record with a fresh
        // one.
        if (saved) {
            storage.documents["isFirstAccess"] = "{}";
            storage.documents["Game_Data"] = toJson(*saved).dump();
        }
        game = std::make_unique<Game>(engine);
        // Carries the game past the loading cover, which swallows touches until it goes within the
        // first 2000 ms.
        waitMs(2500);
    }
    Context& ctx() { return game->context(); }
    void waitMs(double ms)
    {
        // The clock moves only by whole frames, so the wait may overshoot a little. The small
        // tolerance keeps a rounding error in the sum of frame times from costing one more frame.
        const double until = engine.now() + ms;
        while (engine.now() < until - 1e-6)
            engine.frame();
    }
    // Press and release are each followed by a frame, so the game gets to run between them and a
    // tap also moves the clock on by two frames.
    void tap(engine::Point p)
    {
        engine.touch({1, Phase::Began, p});
        engine.frame();
        engine.touch({1, Phase::Ended, p});
        engine.frame();
    }
    // Parses the stored document, not the live record, so a test can tell what was written from
    // what has only changed in memory.
    Record saved() { return recordFromJson(Json::parse(storage.documents.at("Game_Data"))); }
    const engine::AlertRequest* alert() { return engine.alerts().current(); }
    // From the title's Start or Continue through the tutorial card into wall A.
    void play(engine::Point button)
    {
        tap(button);
        // The question comes up only when Start would wipe a game under way. Answer 2 is its
        // second button, the one that deletes; 1 is CANCEL. With no question there is nothing to
        // answer, so the same helper serves Continue.
        if (alert())
            engine.alerts().answer(2);
        // The tutorial card needs time to appear before its play button can be tapped, and the
        // change to wall A needs the second wait.
        waitMs(3000);
        tap(playButton);
        waitMs(3500);
    }
    // A null pointer counts as not on the stage, and so does an object that has been taken off but
    // is still held by the test.
    bool onStage(const engine::ObjectPtr& o) { return o && o->stage() == &engine.stage(); }
    // The word and the address must be in the same console line, with "Refused" at its very start.
    bool refused(const std::string& url)
    {
        return std::any_of(console.begin(), console.end(), [&](const std::string& l) {
            return l.find("Refused") == 0 && l.find(url) != l.npos;
        });
    }
    void tapWebView(const std::shared_ptr<engine::WebView>& view, WebLink link)
    {
        // The link has to be set before the tap, since the page is asked for it while the tap is
        // handled. The tap goes to the middle of the view's present frame, so a view parked off
        // the screen can't be hit this way.
        web.link = std::move(link);
        const Rect f = view->frame();
        tap({f.x + f.w / 2, f.y + f.h / 2});
    }
};

// An array compares and prints as one value, so a single EXPECT_EQ covers position and size.
std::array<double, 4> box(Rect r)
{
    return {r.x, r.y, r.w, r.h};
}

// game_start is what makes Start ask before wiping. The poker item and the door are set so that a
// continued game can be told from a fresh one, where the item's state is 0.
Record underWay()
{
    Record r;
    r.game_start = 1;
    r.state(Item::Poker) = 1;
    r.main_c_door = 1;
    return r;
}

} // namespace

TEST(Links, OnlyWebAddressesAndTheGamesOwnPagesLeave)
{
    PageStorage storage;
    // Both resources exist, yet only the page under html/ may leave. The picture's row shows that
    // being present is not enough.
    storage.resources["html/hints.html"] = "";
    storage.resources["img/opening.jpg"] = "";
    struct Case
    {
        UrlRequest link;
        std::optional<std::string> opened;
        // Added in front of any fragment, with "&" when the address already has a query and "?"
        // when it has none: "p?x=1#top" becomes "p?x=1&pcode=vesk_android#top".
        std::string query = "";
    } cases[] = {
        {{"https://example.com/a?b=1", false}, "https://example.com/a?b=1"},
        {{"HTTP://example.com", false}, "HTTP://example.com"},
        {{"https://example.com/p?x=1#top", false},
         "https://example.com/p?x=1&pcode=vesk_android#top",
         "pcode=vesk_android"},
        {{"http://", false}, std::nullopt},
        {{"https://example.com/a b", false}, std::nullopt},
        {{"https://example.com/\n-rf", false}, std::nullopt},
        {{"https://user@evil.example/", false}, std::nullopt},
        {{"javascript:alert(1)", false}, std::nullopt},
        {{"file:///etc/passwd", false}, std::nullopt},
        {{"ftp://example.com/", false}, std::nullopt},
        {{"mailto:someone@example.com", false}, std::nullopt},
        {{"", false}, std::nullopt},
        {{"html/hints.html", true}, "file:///res/html/hints.html"},
        {{"html/hints.html#faq", true}, "file:///res/html/hints.html#faq"},
        {{"html/hints.html", true}, "file:///res/html/hints.html?pcode=vesk_android", "pcode=vesk_android"},
        {{"html/../html/hints.html", true}, std::nullopt},
        {{"html/../../etc/passwd", true}, std::nullopt},
        {{"/etc/passwd", true}, std::nullopt},
        {{"img/opening.jpg", true}, std::nullopt},
        {{"html/missing.html", true}, std::nullopt},
        {{"https://example.com/", true}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(systemAddress(c.link, storage, c.query), c.opened) << c.link.url;
        // followable must give the same verdict as systemAddress on every row, so that a link
        // shown inside a view and a link handed to the system obey one rule.
        EXPECT_EQ(followable(c.link, storage), c.opened.has_value()) << c.link.url;
    }
    // pageOf decides from the address alone whether a page is one of the game's own resources.
    EXPECT_EQ(pageOf("html/hints.html").resource, true);
    EXPECT_EQ(pageOf("https://example.com/forum").resource, false);
}

TEST(Title, NewGameStartsWithoutAQuestionAndReachesWallA)
{
    Shell s;
    EXPECT_EQ(s.engine.scenes().current(), openingScene);
    EXPECT_EQ(s.engine.audio().volume(weatherChannel), 0.3);
    s.tap(continueButton); // no game under way: only the click
    s.waitMs(3000);
    // Had Continue begun the tutorial, its card would be up by now and this tap would lead to wall
    // A. The scene must still be the title.
    s.tap(playButton);
    s.waitMs(600);
    EXPECT_EQ(s.engine.scenes().current(), openingScene);

    s.play(startButton);
    EXPECT_EQ(s.engine.scenes().current(), "scene.vesk.main_a");
    // Stops the test here if there is no live record, because the next line dereferences it.
    ASSERT_TRUE(s.ctx().liveRecord());
    EXPECT_EQ(s.ctx().liveRecord()->game_start, 1);
}

TEST(Title, StartAsksBeforeWipingAGameUnderWay)
{
    Shell s(underWay());
    // The stored text itself is kept, so the comparison below also notices a rewrite that changes
    // nothing but the formatting.
    const auto before = s.storage.documents.at("Game_Data");
    // The second pass also proves that the first refusal left the Start button working, since the
    // question has to come up again.
    for (const int answer : {1, 0}) { // CANCEL, and dismissed without a button
        s.tap(startButton);
        ASSERT_TRUE(s.alert());
        EXPECT_EQ(s.alert()->title, "START");
        EXPECT_EQ(s.alert()->message, "SAVE存档删除，从最初开始？");
        EXPECT_EQ(s.alert()->buttons, (std::vector<std::string>{"CANCEL", "删除后从最初来时"}));
        s.engine.alerts().answer(answer);
        s.waitMs(3000);
        EXPECT_EQ(s.storage.documents.at("Game_Data"), before);
    }
    s.tap(playButton); // the tutorial never came
    s.waitMs(600);
    EXPECT_EQ(s.engine.scenes().current(), openingScene);

    // This time play() answers 2. The stored record is then the initial one, and the live record
    // has lost the poker item that underWay() set.
    s.play(startButton);
    EXPECT_EQ(s.saved(), Record{});
    EXPECT_EQ(s.ctx().liveRecord()->state(Item::Poker), 0);
}

TEST(Title, ContinueGoesOnWithTheSavedGame)
{
    Shell s(underWay());
    s.play(continueButton);
    EXPECT_EQ(s.engine.scenes().current(), "scene.vesk.main_a");
    EXPECT_EQ(s.ctx().liveRecord()->state(Item::Poker), 1);
    EXPECT_EQ(s.ctx().liveRecord()->main_c_door, 1);
}

TEST(Title, HelpPagesCoverTheTitleUntilClosed)
{
    Shell s;
    Context& c = s.ctx();
    s.tap(helpButton);
    auto& stage = s.engine.stage();
    // The help pages are inserted directly beneath the pillars, so they are looked up as the
    // pillar's lower neighbour. The cast gives null if another kind of object lies there, and the
    // assertion then ends the test.
    const auto pillarAt = stage.indexOf(c.pillar.get());
    const auto help =
        std::dynamic_pointer_cast<HelpPages>(stage.child(static_cast<std::size_t>(pillarAt - 1)));
    ASSERT_TRUE(help);
    // Web views are hidden by moving them up by the stage height, not by alpha; closing the help
    // puts the icon back at {420, 0}.
    EXPECT_EQ(c.selfWebAdView[0]->frame().y, -c.H);
    s.tap(startButton); // swallowed by the dim
    EXPECT_EQ(s.alert(), nullptr);
    s.waitMs(1500);
    EXPECT_EQ(help->viewGroupSet[0]->x(), 0);
    s.tap({409, 34}); // the close button
    // The test's own pointer keeps the pages alive after closing, so what is checked is that they
    // left the stage.
    EXPECT_FALSE(s.onStage(help));
    EXPECT_EQ(box(c.selfWebAdView[0]->frame()), box({420, 0, 60, 120}));
}

// A swipe turns the page only when it is longer than 40 points: 200 to 160 snaps back, 200 to 159
// turns. At the first and last page there is nothing to turn to, so the page stays whatever the
// distance.
TEST(HelpPages, SwipesTurnPastFortyPointsWithinTheArea)
{
    struct Case
    {
        const char* name;
        int page; // start
        double from, to;
        bool cancel;
        int expected;
    } cases[] = {
        {"40 to the left snaps back", 1, 200, 160, false, 1},
        {"41 to the left turns", 1, 200, 159, false, 2},
        {"41 to the right turns back", 2, 100, 141, false, 1},
        {"left on the last page", 5, 200, 100, false, 5},
        {"right on the first page", 1, 100, 200, false, 1},
        {"a cancelled touch ends like a release", 1, 200, 100, true, 2},
        {"outside the area, in the right half", 1, 400, 300, false, 1},
    };
    for (const auto& c : cases) {
        Shell s;
        auto help = helpGroupManager(s.ctx(), [] {});
        s.engine.stage().insert(help);
        // Page numbers start at 1, so page 5 takes four steps. The wait after the loop lets the
        // slides finish before the touch begins, because a drag would stop a slide still running.
        for (int n = 1; n < c.page; ++n)
            help->slider->go("next");
        s.waitMs(500);
        s.engine.touch({5, Phase::Began, {c.from, 100}});
        s.engine.touch({5, Phase::Moved, {c.to, 100}});
        s.engine.touch({5, c.cancel ? Phase::Cancelled : Phase::Ended, {c.to, 100}});
        s.waitMs(500);
        EXPECT_EQ(help->slider->current(), c.expected) << c.name;
        // viewGroupSet counts from 0 and the slider from 1, hence the minus one. The page in view
        // rests at x 0, which also shows that a swipe that was too short has snapped back fully.
        EXPECT_EQ(help->viewGroupSet[static_cast<std::size_t>(c.expected - 1)]->x(), 0) << c.name;
    }
}

TEST(HelpPages, ArrowsClickAlwaysAndTurnWherePossible)
{
    Shell s;
    auto help = helpGroupManager(s.ctx(), [] {});
    s.engine.stage().insert(help);
    const auto clicks = [&] { return s.audio.started[clickChannel]; };
    // From page 1, four of the six taps turn the page and two meet the end at page 5. All six
    // click twice, which makes the 12 expected below.
    for (int i = 0; i < 6; ++i)
        s.tap({402, 130});
    EXPECT_EQ(help->slider->current(), 5);
    EXPECT_EQ(clicks(), 12); // the press and the release
    s.tap({72, 130});
    EXPECT_EQ(help->slider->current(), 4);
    // dragging during a slide stops it and moves the pages from where they are
    s.engine.frame();
    s.engine.touch({5, Phase::Began, {100, 100}});
    s.engine.touch({5, Phase::Moved, {110, 100}});
    // Index 3 is page 4, the one sliding in. Its x is read after the drag has moved it, and an
    // unchanged x 200 ms later proves that the slide no longer runs.
    const double x = help->viewGroupSet[3]->x();
    s.waitMs(200);
    EXPECT_EQ(help->viewGroupSet[3]->x(), x);
    s.engine.touch({5, Phase::Ended, {110, 100}});
}

TEST(Menu, SaveReturnWritesTheLiveRecordAndGoesBackToTheTitle)
{
    Shell s;
    Context& c = s.ctx();
    s.play(startButton);
    // Kept so that the old panel can still be checked after the handler has let go of it.
    const auto oldPanel = c.itemPanelHandler.group();
    c.liveRecord()->main_c_door = 1; // changed in this view, never written by the panel
    const auto before = s.storage.documents.at("Game_Data");

    s.tap(menuButton);
    s.waitMs(200);
    EXPECT_TRUE(c.isViewMunu);
    s.tap(backToTitle);
    ASSERT_TRUE(s.alert());
    EXPECT_EQ(s.alert()->message, "返回MENU吗？(自动存档)");
    // Here 2 is the answer that stays, while in the START question 1 is; the meaning of a number
    // depends on the dialog's own button order. Nothing may be written, and no_click must be back
    // at the bottom of the stage.
    s.engine.alerts().answer(2);
    EXPECT_EQ(s.storage.documents.at("Game_Data"), before);
    EXPECT_EQ(s.engine.stage().child(0), c.no_click);

    s.tap(backToTitle);
    // The save happens as the question is answered, before the curtain falls, so no frame is
    // needed between this line and the checks on the stored record.
    s.engine.alerts().answer(1);
    EXPECT_EQ(s.saved().main_c_door, 1);
    EXPECT_EQ(s.saved().game_start, 1);
    s.waitMs(1000);
    // The curtain is opaque after about a second, the scene changes and the panel goes behind it,
    // and after about three seconds it is clear again.
    EXPECT_EQ(c.viewGroup.returnCurtain()->alpha(), 1);
    s.waitMs(1100);
    EXPECT_EQ(s.engine.scenes().current(), openingScene);
    EXPECT_FALSE(c.isViewMunu);
    EXPECT_FALSE(c.itemPanelHandler.built());
    EXPECT_FALSE(s.onStage(oldPanel));
    EXPECT_EQ(c.backToOpeningButton->alpha(), 0);
    s.waitMs(1100);
    EXPECT_EQ(c.viewGroup.returnCurtain()->alpha(), 0);

    // The door was set only in the live record, so finding it after Continue shows the whole way
    // through the file and back. A new panel has been built for the continued game.
    s.play(continueButton);
    EXPECT_EQ(c.liveRecord()->main_c_door, 1);
    EXPECT_TRUE(s.onStage(c.itemPanelHandler.group()));
}

TEST(Menu, HintForumComesAfterTheInterstitialAndFollowsOnlyAllowedLinks)
{
    Shell s;
    Context& c = s.ctx();
    s.play(startButton);
    // Copies of the pointers, so the checks follow these two views even if the context's list
    // changes.
    const auto banner = c.webAdView[0], interstitial = c.webAdView[1];
    EXPECT_EQ(box(banner->frame()), box({130, 270, 320, 50}));

    s.tap(menuButton);
    s.waitMs(200);
    s.tap(forumButton);
    // The wish for the forum is remembered in adScene while the interstitial is up. The forum view
    // itself is made only once that has been closed, hence the null below.
    EXPECT_EQ(c.adScene, AdScene::Bbs);
    EXPECT_EQ(banner->frame().y, -c.H);
    EXPECT_EQ(box(interstitial->frame()), box({90, 35, 300, 250}));
    ASSERT_EQ(c.viewGroup.forumView(), nullptr);

    s.tap({430, 200}); // the interstitial's close button
    EXPECT_EQ(interstitial->frame().y, -c.H);
    const auto forum = c.viewGroup.forumView();
    ASSERT_TRUE(forum);
    EXPECT_EQ(box(forum->frame()), box({55, 0, 425, 320}));
    EXPECT_EQ(forum->address(), "html/hints.html");
    EXPECT_TRUE(forum->resource());

    // An allowed link opens inside the forum view and changes its address; it isn't passed to the
    // system, as the empty opened list confirms. A refused one leaves the address as it was and is
    // reported on the console.
    s.tapWebView(forum, {"https://example.com/answers", false});
    EXPECT_EQ(forum->address(), "https://example.com/answers");
    s.tapWebView(forum, {"javascript:alert(1)", false});
    EXPECT_EQ(forum->address(), "https://example.com/answers");
    EXPECT_TRUE(s.refused("javascript:alert(1)"));
    EXPECT_TRUE(s.system.opened.empty());

    // The same button closes the forum. The forum begins at x 55, so the menu column at x 27 stays
    // free to be tapped.
    s.tap(forumButton);
    EXPECT_TRUE(forum->removed());
    EXPECT_EQ(c.adScene, AdScene::InGame);
    EXPECT_EQ(box(banner->frame()), box({130, 270, 320, 50}));
}

TEST(Menu, AmbienceOffHoldsForTheRestOfTheRun)
{
    Shell s;
    Context& c = s.ctx();
    s.play(startButton);
    s.tap(menuButton);
    s.waitMs(200);
    // The first tap here raises no_click to cover the screen, a tap in the middle then switches
    // the ambience off, and the second tap here puts no_click away again at the bottom of the
    // stage.
    s.tap({27, 177});
    EXPECT_EQ(c.no_click->alpha(), 1);
    s.tap({240, 160});
    EXPECT_FALSE(c.isBGM);
    EXPECT_FALSE(s.engine.audio().isPlaying(weatherChannel));
    s.tap({27, 177});
    EXPECT_EQ(c.no_click->alpha(), 0);
    EXPECT_EQ(s.engine.stage().child(0), c.no_click);
    s.tap(backToTitle);
    s.engine.alerts().answer(1);
    // Long enough for the whole return to the title, which would otherwise start the weather and
    // wind; with isBGM false both channels must stay silent.
    s.waitMs(3000);
    EXPECT_EQ(s.engine.scenes().current(), openingScene);
    EXPECT_FALSE(s.engine.audio().isPlaying(weatherChannel));
    EXPECT_FALSE(s.engine.audio().isPlaying(windChannel));
}

TEST(Advertising, ATappedLinkLeavesAndTheViewsStartOver)
{
    Shell s;
    Context& c = s.ctx();
    const auto banner = c.webAdView[0];
    s.tapWebView(banner, {"javascript:alert(1)", false});
    EXPECT_TRUE(s.system.opened.empty());
    EXPECT_TRUE(s.refused("javascript:alert(1)"));
    // A refused link must not rebuild the views, so the very same banner object is still in the
    // list.
    EXPECT_EQ(c.webAdView[0], banner);

    s.tapWebView(banner, {"https://example.com/ad", false});
    EXPECT_EQ(s.system.opened, (std::vector<std::string>{"https://example.com/ad"}));
    EXPECT_TRUE(banner->removed());
    // Read from the context again, because the banner held by the test is the removed one. The new
    // banner takes the old one's place and the new interstitial waits off the screen.
    EXPECT_EQ(box(c.webAdView[0]->frame()), box({130, 270, 320, 50}));
    EXPECT_EQ(c.webAdView[1]->frame().y, -c.H);
    EXPECT_EQ(c.webAdView[0]->address(), "html/android_32050_ja.html");

    c.adScene = AdScene::Bbs; // the forum asked for: the rebuilt interstitial shows
    showInterStitialAd(c);
    // The views are rebuilt according to adScene. With Bbs set, the interstitial comes back on
    // show and the banner stays hidden, so the player can still close it and get to the forum.
    s.tapWebView(c.webAdView[1], {"https://example.com/other", false});
    EXPECT_EQ(c.webAdView[0]->frame().y, -c.H);
    EXPECT_EQ(box(c.webAdView[1]->frame()), box({90, 35, 300, 250}));

    const auto self = c.selfWebAdView[0];
    EXPECT_EQ(self->address(), "html/self_ad.html");
    s.tapWebView(self, {"html/hints.html", true});
    EXPECT_EQ(s.system.opened.back(), "file:///res/html/hints.html");
    // Following the link replaces the icon's view by a new one in the same place.
    EXPECT_NE(c.selfWebAdView[0], self);
    EXPECT_EQ(box(c.selfWebAdView[0]->frame()), box({420, 0, 60, 120}));
}

TEST(Advertising, WithoutJapaneseNoViewExists)
{
    Shell s;
    Context& c = s.ctx();
    // Start-up has already made the Japanese views, so setAd and setSelfAd have to clear the lists
    // as well as leave them unfilled.
    c.lang = "en";
    setAd(c);
    setSelfAd(c);
    EXPECT_TRUE(c.webAdView.empty());
    EXPECT_TRUE(c.selfWebAdView.empty());
    // The show and hide functions are called with both lists empty and must cope without a view to
    // move.
    showBannarAd(c);
    hideInterStitialAd(c);
    showSelfIconAd(c);
    s.waitMs(100);
    EXPECT_EQ(s.engine.webViews().size(), 0u);
}

TEST(Ending, RunsThroughToTheTitleWithTheRecordReset)
{
    Shell s(underWay());
    Context& c = s.ctx();
    s.play(continueButton);
    const auto oldPanel = c.itemPanelHandler.group();
    // Enters the ending directly, with no effect and no delay, handing it the live record as the
    // scene's parameter.
    s.engine.scenes().go("scene.vesk.ending", {engine::SceneEffect::None, 0, SceneParams{c.liveRecord()}});
    s.engine.frame();
    // The reset comes at the start of the ending and covers both the live and the stored record,
    // so leaving the game during the ending gives a fresh start next time.
    EXPECT_EQ(c.liveRecord()->game_start, 0);
    EXPECT_EQ(s.saved(), Record{});
    EXPECT_FALSE(c.backToOpeningButton->enabled());
    EXPECT_FALSE(c.itemPanelHandler.itemButton->enabled());

    s.tap(endingTitle); // nothing before 15 s
    EXPECT_EQ(s.alert(), nullptr);
    // Takes the ending past the 15 s at which its buttons begin to work.
    s.waitMs(15700);
    EXPECT_TRUE(s.engine.audio().isPlaying(endMusicChannel));
    s.tap(endingTitle);
    ASSERT_TRUE(s.alert());
    EXPECT_EQ(s.alert()->message, "MENUに戻りますか？");
    s.engine.alerts().answer(1);
    // The forum opened in the last two seconds goes with the ending.
    s.tap(endingForum);
    // Closing the interstitial is what creates the forum, so the newest view, the last in the
    // list, is the forum.
    s.tap(endingClose);
    const auto forum = s.engine.webViews().views().back();
    EXPECT_EQ(box(forum->frame()), box({55, 0, 425, 320}));
    s.waitMs(2100);
    EXPECT_EQ(s.engine.scenes().current(), openingScene);
    EXPECT_TRUE(forum->removed());
    EXPECT_FALSE(s.engine.audio().isPlaying(endMusicChannel));
    EXPECT_FALSE(s.onStage(oldPanel));

    // The title's weather outlives the ending's fades.
    s.waitMs(40000);
    // The ending and the title share these channels. A fade left over from the ending would lower
    // or stop them during the long wait above, so both must still play at 0.3.
    for (const int channel : {weatherChannel, windChannel}) {
        EXPECT_TRUE(s.engine.audio().isPlaying(channel)) << channel;
        EXPECT_EQ(s.engine.audio().volume(channel), 0.3) << channel;
    }

    // The ending has cleared the record, so Start goes straight to the tutorial.
    s.tap(startButton); // nothing to wipe, so no question
    EXPECT_EQ(s.alert(), nullptr);
    s.waitMs(3000);
    s.tap(playButton);
    s.waitMs(3500);
    EXPECT_EQ(s.engine.scenes().current(), "scene.vesk.main_a");
    EXPECT_TRUE(s.onStage(c.itemPanelHandler.group()));
    EXPECT_EQ(c.liveRecord()->state(Item::Poker), 0);
}

TEST(Ending, InterstitialStillOpenWhenLeftIsClosed)
{
    Shell s;
    Context& c = s.ctx();
    s.play(startButton);
    s.engine.scenes().go("scene.vesk.ending", {engine::SceneEffect::None, 0, SceneParams{c.liveRecord()}});
    // Past the 15 s after which the title button answers.
    s.waitMs(16000);
    s.tap(endingTitle);
    s.engine.alerts().answer(1);
    // Tapped after the return has been confirmed but before the title appears, so the interstitial
    // is on show when the scene is left and leaving has to put it away.
    s.tap(endingForum);
    EXPECT_EQ(c.webAdView[1]->frame().y, 35);
    s.waitMs(2100);
    EXPECT_EQ(s.engine.scenes().current(), openingScene);
    EXPECT_EQ(c.webAdView[1]->frame().y, -c.H);
}

TEST(OtherApps, PanelTakesEveryTouchUntilClosed)
{
    Shell s;
    bool closed = false;
    // The callback writes to closed by reference, so closed is declared before the panel. The
    // second list of apps is left empty.
    auto panel =
        otherAppGroupManager(s.ctx(), [&] { closed = true; },
                             {{{"img/other_app/a.png", "A\n-puzzle-", "https://example.com/a"}}, {}});
    s.engine.stage().insert(panel);
    s.tap(startButton); // under the dim
    EXPECT_EQ(s.alert(), nullptr);
    s.waitMs(3000);
    // The tutorial would have changed the weather's volume, so an unchanged 0.3 shows that the tap
    // never reached Start.
    EXPECT_EQ(s.engine.audio().volume(weatherChannel), 0.3); // no tutorial began
    s.tap({240, 70});
    EXPECT_EQ(s.system.opened, (std::vector<std::string>{"https://example.com/a"}));
    s.tap({409, 34});
    EXPECT_TRUE(closed);
}
