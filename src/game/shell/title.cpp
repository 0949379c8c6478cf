// The title: Start, Continue, the help pages and the promotion page, under a downpour. Every
// entry also puts the shell back into its title state.
#include "title.hpp"

#include "game/context.hpp"
#include "game/scene/view.hpp"
#include "game/shell/advertising.hpp"
#include "game/shell/help.hpp"
#include "game/shell/links.hpp"
#include "game/shell/startup.hpp"

namespace vesk::game {

using namespace engine;

namespace {

constexpr auto inOutQuad = Easing::InOutQuad;

// The scene's flow: create() reads the saved record, calls build() and fades the menu in. Start
// and Continue both lead to tutorial(), which covers the menu and shows the card with the play
// button, and playPressed() leaves for the game. Help and promotion stay outside that path.
class Opening : public Scene
{
  public:
    explicit Opening(Context& context) : ctx(context) {}

    void create(const std::any&) override
    {
        ctx.adScene = AdScene::Opening;
        showBannarAd(ctx);
        showSelfIconAd(ctx);
        ctx.itemPanelHandler.setEnabled(false);
        ctx.backToOpeningButton->setAlpha(0);
        // Scheduled each time create() runs, so endLoading also gets called on entries where the
        // loading phase was over long before.
        ctx.engine.timers().after(guard(), 1000, [this] { endLoading(ctx); });

        // Only a peek: the game that continues reads the record, and says what it couldn't read.
        const auto saved = ctx.birdBox.getValue(recordFile);
        // A missing record is parsed as an empty Json, so both cases take one path. Only a
        // game_start of exactly 1 counts as a game under way.
        gameUnderWay_ = recordFromJson(saved ? *saved : Json()).game_start == 1;

        // The weather goes on from the game at the title's volume; this also ends a fade-out
        // that the ending left running.
        ctx.engine.audio().setVolume(windChannel, 0.3);
        ctx.engine.audio().setVolume(weatherChannel, 0.3);
        startWeatherLoops(ctx);

        if (const auto& curtain = ctx.viewGroup.returnCurtain())
            fade(curtain, 0, 1000);
        fade(ctx.chimneySmoke5, 0.3, 1000, 0, inOutQuad);

        // Has to come before the fades below: it fills the button and cover pointers, and fade()
        // silently skips a null one.
        build();

        for (const auto& b : {start_, continue_})
            fade(b, 1, 600, 0, inOutQuad);
        for (const auto& b : {help_, promotion_})
            fade(b, 0.6, 600, 0, inOutQuad);
        // On the first scene of the run there is nothing to come from, so the cover stays
        // invisible. Otherwise the title starts under black and clears in 600 ms, in step with the
        // buttons.
        if (!ctx.engine.scenes().previous().empty()) {
            startCover_->setAlpha(1);
            fade(startCover_, 0, 600, 0, inOutQuad);
        }
    }

  private:
    // The order of insertion is the stacking order. startCover_ goes in after the menu and before
    // card_ and play_, so it can black out the menu and leave those two visible; playCover_ goes
    // in last, to cover them all.
    void build()
    {
        Group& v = view();
        fullScreen("img/opening.jpg");
        // Two emitters from the same files, at different strengths, lie over each other. One that
        // can't be made is left out and the title goes on without it.
        for (const double alpha : {0.4, 0.25})
            if (auto e = makeEmitter(ctx, "particle/vesk_x.json", "particle/vesk_x.png", true)) {
                e->setPosition(240, 230);
                e->setAlpha(alpha);
                v.insert(e);
            }
        auto logo = v.add<Image>("img/pattern_001_b.png", 240, 120);
        logo->setAnchor(0, 0);
        logo->setPosition(10, 10);

        start_ = button("img/003_start_def_18060.png", "img/003_start_over_18060.png", {20, 150, 180, 60},
                        [this] { startPressed(); });
        continue_ = button("img/003_continue_def_18060.png", "img/003_continue_over_18060.png",
                           {20, 210, 180, 60}, [this] { continuePressed(); });
        help_ = button("img/menu/help_001.png", "img/menu/help_001_over.png", {420, 140, 55, 55},
                       [this] { helpPressed(); });
        promotion_ = button("img/menu/other_001.png", "img/menu/other_001_over.png", {420, 200, 55, 55},
                            [this] { promotionPressed(); });

        startCover_ = fullScreen("img/black_back.jpg");
        startCover_->setAlpha(0);
        card_ = v.add<Image>("img/tutorial.jpg", 400, 240);
        card_->setPosition(ctx.W / 2, ctx.H / 2 - 15);
        card_->setAlpha(0);
        play_ = button("img/003_play_over_18061.png", "img/003_play_over_18060.png", {250, 200, 180, 60},
                       [this] { playPressed(); });
        playCover_ = fullScreen("img/black_back.jpg");
        playCover_->setAlpha(0);
    }

    std::shared_ptr<Image> fullScreen(const char* path)
    {
        auto image = view().add<Image>(path, ctx.W, ctx.H);
        image->setAnchor(0, 0);
        return image;
    }

    // The rectangle gives the top left corner and the size, since the anchor is set to 0, 0. The
    // action runs when a press ends, so a cancelled press does nothing.
    std::shared_ptr<Button> button(const char* image, const char* pressed, Rect r, std::function<void()> fn)
    {
        auto b = view().add<Button>(image, pressed, r.w, r.h);
        b->setAnchor(0, 0);
        b->setPosition(r.x, r.y);
        b->setAlpha(0); // live only once faded in
        b->onEvent([fn = std::move(fn)](const ButtonEvent& e) {
            if (e.phase == Phase::Ended)
                fn();
        });
        return b;
    }

    void click(const Sound& sound)
    {
        if (ctx.isSE)
            ctx.engine.audio().play(sound);
    }

    // Waits `delay`, then takes `ms`: a delay of 1200 with 400 ms is finished at 1600. A null
    // target is skipped, so callers needn't check objects that may be absent.
    void fade(const ObjectPtr& target, double alpha, double ms, double delay = 0,
              Easing easing = Easing::Linear)
    {
        if (target)
            ctx.engine.tweens().to(target, {{{Property::Alpha, alpha}}, ms, delay, easing});
    }

    // With no game under way there is nothing to lose, so the record is reset at once. Otherwise
    // the player is asked first, and the reset waits for the answer.
    void startPressed()
    {
        click(ctx.sounds.button_sound);
        hideSelfIconAd(ctx);
        if (!gameUnderWay_) {
            initSaveDataT::Game_DataInit(ctx.birdBox);
            tutorial();
            return;
        }
        ctx.engine.alerts().show({"START",
                                  "SAVE存档删除，从最初开始？",
                                  {"CANCEL", "删除后从最初来时"},
                                  [this](int answer) {
                                      // Answers count from 1 in the order of the labels, so 2 is
                                      // the one that deletes. Any other answer leaves the record
                                      // as it was.
                                      if (answer != 2)
                                          return;
                                      initSaveDataT::Game_DataInit(ctx.birdBox);
                                      tutorial();
                                  },
                                  guard()});
    }

    // Unlike Start, this leaves the record untouched for the game to read. With no game under way
    // the button only clicks.
    void continuePressed()
    {
        click(ctx.sounds.button_sound);
        if (!gameUnderWay_)
            return;
        hideSelfIconAd(ctx);
        tutorial();
    }

    // Runs as a timeline from the press: the cover is black at 1000 ms, card and play button fade
    // in from 1200 to 1600, and the page sound falls at 1400, halfway through. The game itself
    // waits for playPressed().
    void tutorial()
    {
        if (ctx.isSE) {
            ctx.engine.audio().fadeOut(weatherChannel, 1300);
            ctx.engine.audio().fade(windChannel, 100, 0);
        }
        fade(ctx.chimneySmoke5, 0, 1000, 0, inOutQuad);
        // From here on only the play button takes touches.
        startCover_->onTouch([](const TouchEvent&) { return true; });
        startCover_->onTap([](const TapEvent&) { return true; });
        startCover_->setHitTestable(true);
        fade(startCover_, 1, 1000, 0, inOutQuad);
        ctx.engine.timers().after(guard(), 1400, [this] { click(ctx.sounds.book_page_sound); });
        fade(card_, 0.8, 400, 1200, inOutQuad);
        fade(play_, 0.8, 400, 1200, inOutQuad);
    }

    // leaving_ lets the scene change be scheduled once, however often the button is pressed while
    // the screen darkens.
    void playPressed()
    {
        click(ctx.sounds.button_sound);
        fade(playCover_, 1, 400, 0, inOutQuad);
        if (leaving_)
            return;
        leaving_ = true;
        // The 500 ms leave the 400 ms fade to black time to finish before the scene goes.
        ctx.engine.timers().after(guard(), 500, [this] { ctx.engine.scenes().go("scene.vesk.main_a"); });
    }

    void helpPressed()
    {
        click(ctx.sounds.button_sound);
        hideSelfIconAd(ctx);
        // The pointer outlives a closing, so it alone doesn't tell whether the pages are open;
        // having a parent does.
        if (helpGroup_ && helpGroup_->parent())
            return;
        // The pages belong to the stage, above every scene view; only their close button ends
        // them. The scene keeps them until the next opening, so that a closing never frees the
        // button that is closing them.
        helpGroup_ = helpGroupManager(ctx, [this] {
            helpGroup_->removeSelf();
            showSelfIconAd(ctx);
        });
        Stage& stage = ctx.engine.stage();
        // Takes the pillar's own index, which puts the pages directly below it. This needs the
        // pillar to be on the stage already, as the cast would turn a negative index into a huge
        // one.
        stage.insertAt(static_cast<std::size_t>(stage.indexOf(ctx.pillar.get())), helpGroup_);
    }

    void promotionPressed()
    {
        click(ctx.sounds.button_sound);
        openOutside(ctx, pageOf(builtAddresses().promotion), promotionQuery);
    }

    Context& ctx;
    // Set in create() from the record; decides whether Start asks before deleting and whether
    // Continue does anything.
    bool gameUnderWay_ = false;
    bool leaving_ = false;
    // These and the images below are null until build() has run.
    std::shared_ptr<Button> start_, continue_, help_, promotion_, play_;
    std::shared_ptr<Image> startCover_, card_, playCover_;
    std::shared_ptr<HelpPages> helpGroup_;
};

} // namespace

void addTitle(Context& ctx)
{
    // The factory keeps a reference, so the context must outlive the registered scene. Each call
    // makes a new Opening, with leaving_ and the pointers back at their initial values.
    ctx.engine.scenes().add(openingScene, [&ctx] { return std::make_unique<Opening>(ctx); });
}

} // namespace vesk::game
