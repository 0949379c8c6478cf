// The ending: the game is closed at once, then the closing pictures play out slowly with the
// end music while the weather fades away, and after 15 s the four buttons come.
#include "ending.hpp"

#include "game/context.hpp"
#include "game/scene/view.hpp"
#include "game/shell/advertising.hpp"
#include "game/shell/help.hpp"
#include "game/shell/links.hpp"
#include "game/shell/startup.hpp"

namespace vesk::game {

using namespace engine;

namespace {

constexpr Color white{1, 1, 1, 1};
// Milliseconds from the opening of the scene. The buttons then take 600 ms to fade in, so they are
// fully visible at 15.6 s.
constexpr double buttonsAt = 15000;

// Runs the ending from one schedule laid down in create: pictures, sounds and buttons are all set
// up at once and then brought in or out by delayed fades and timers. After that only the buttons
// change anything. The forum button steps through three states, namely nothing open, interstitial
// with its close button, and forum page, and isWebView_ is true in the last two. The exit method
// undoes whichever state the player leaves in.
class Ending : public Scene
{
  public:
    explicit Ending(Context& context) : ctx(context) {}

    void create(const std::any& params) override
    {
        // The pointer form of any_cast gives null for an empty or different parameter instead of
        // throwing. The record is then read from the box, as it is when the parameters carry no
        // data.
        const auto* given = std::any_cast<SceneParams>(&params);
        const auto record =
            given && given->data ? given->data : readRecord(ctx.birdBox, ctx.engine.console());
        // Marked finished before the wipe, so that no later write of this record offers Continue.
        record->game_start = 0;
        initSaveDataT::Game_DataInit(ctx.birdBox);

        ctx.backToOpeningButton->setEnabled(false);
        if (ctx.itemPanelHandler.itemButton)
            ctx.itemPanelHandler.itemButton->setEnabled(false);

        Group& v = view();
        fullScreen("img/vesk/ending_back.jpg");
        back3_ = fullScreen("img/vesk/ending_back3.jpg");
        back3_->setAlpha(0);
        back4_ = fullScreen("img/vesk/ending_back4.jpg");
        back4_->setAlpha(0);
        // Two copies of one effect sit on the same spot and fade at different speeds, the first
        // gone at 41 s and the second at 141 s, so the particles thin out in stages. An emitter
        // that could not be made stays null and is skipped here and at the fades.
        std::shared_ptr<Emitter> emitters[2];
        for (auto& e : emitters)
            if ((e = makeEmitter(ctx, "particle/vesk_c_door.json", "particle/vesk_c_door.png", true))) {
                e->setPosition(240, 230);
                e->setAlpha(0.35);
                v.insert(e);
            }
        Audio& audio = ctx.engine.audio();
        audio.setVolume(weatherChannel, 0.6);
        audio.setVolume(windChannel, 0.3);
        // The effects flag is read when the timer fires, not when the scene opens. The channel is
        // kept so that exit can stop the music; it stays 0 if nothing was played.
        after(1000, [this] {
            if (ctx.isSE)
                musicChannel_ = ctx.engine.audio().play(ctx.sounds.end_sound, {endMusicChannel, -1});
        });

        auto caption = v.add<Image>("img/c_004_zzz_800300.png", 360, 135);
        caption->setPosition(ctx.W / 2, 90);
        caption->setAlpha(0);
        // The buttons are 60 wide and start 65 apart, which leaves gaps of 5: 10, 75, 140 and 205.
        forum_ = button("img/menu/bbs_001.png", "img/menu/bbs_001_over.png", 10, [this] { forumPressed(); });
        toTitle_ = button("img/menu/menu_001.png", "img/menu/menu_001_over.png", 75, [this] { askTitle(); });
        promotion_ = button("img/menu/other_001.png", "img/menu/other_001_over.png", 140,
                            [this] { openOutside(ctx, pageOf(builtAddresses().promotion), promotionQuery); });
        review_ = button("img/menu/review_def.png", "img/menu/review_over.png", 205,
                         [this] { openOutside(ctx, pageOf(builtAddresses().review)); });
        // Added after the pictures and buttons so that it lies over them; its fade below opens the
        // scene from black in 1.35 s.
        auto cover = fullScreen("img/black_back.jpg");
        interstitialVeil_ = makeVeil(ctx.W, ctx.H, white, 0);
        v.insert(interstitialVeil_);
        forumVeil_ = makeVeil(ctx.W, ctx.H, white, 0);
        v.insert(forumVeil_);
        close_ = v.add<Button>("img/remove_002_4848.png", "img/remove_002_over_4848.png", 48, 48);
        close_->setId("pekeButton");
        close_->setPosition(430, 150);
        close_->setAlpha(0);
        close_->onEvent([this](const ButtonEvent& e) {
            if (e.phase == Phase::Ended)
                openForumPage();
        });

        // The wind starts to fade at once and is gone at 23 s. The weather holds its volume until
        // 15 s and is gone at 38 s.
        audio.fadeOut(windChannel, 23000);
        after(15000, [this] { ctx.engine.audio().fadeOut(weatherChannel, 23000); });

        fade(cover, 0, 1350);
        // The third picture comes in from 1 s to 31 s. The fourth lies above it and comes in from
        // 20 s to 30 s, so the two fades overlap.
        fade(back3_, 1, 30000, 1000);
        if (emitters[0])
            fade(emitters[0], 0, 40000, 1000);
        if (emitters[1])
            fade(emitters[1], 0, 140000, 1000);
        fade(caption, 0.8, 7000, 6000);
        for (const auto& b : {forum_, toTitle_, promotion_, review_})
            fade(b, 1, 600, buttonsAt);
        fade(back4_, 1, 10000, 20000);
        after(15000, [this] { showSelfIconAd(ctx); });
    }

    void exit() override
    {
        if (musicChannel_)
            ctx.engine.audio().stop(musicChannel_);
        // Nothing of the ending outlives it: the forum page and the interstitial go, and the
        // old game's panel with them; the next game builds a new one.
        if (forumView_)
            forumView_->removeSelf();
        forumView_.reset();
        // The flag is also true while only the interstitial is up and no page exists yet, so it is
        // tested apart from the view.
        if (isWebView_) {
            hideInterStitialAd(ctx);
            isWebView_ = false;
        }
        ctx.itemPanelHandler.remove();
    }

  private:
    std::shared_ptr<Image> fullScreen(const char* path)
    {
        auto image = view().add<Image>(path, ctx.W, ctx.H);
        image->setAnchor(0, 0);
        return image;
    }

    // Above the item panel's strip, which stays on the stage through the ending.
    static constexpr double buttonTop = 200;

    // Every button made here starts invisible and waits for its fade in create. The click sounds
    // before the action, and phases other than Ended do nothing.
    std::shared_ptr<Button> button(const char* image, const char* pressed, double x, std::function<void()> fn)
    {
        auto b = view().add<Button>(image, pressed, 60, 60);
        b->setAnchor(0, 0);
        b->setPosition(x, buttonTop);
        b->setAlpha(0);
        b->onEvent([this, fn = std::move(fn)](const ButtonEvent& e) {
            if (e.phase != Phase::Ended)
                return;
            click();
            fn();
        });
        return b;
    }

    void click()
    {
        if (ctx.isSE)
            ctx.engine.audio().play(ctx.sounds.button_sound);
    }

    // The callbacks use the scene through this, so each timer carries the scene's guard.
    void after(double ms, std::function<void()> fn) { ctx.engine.timers().after(guard(), ms, std::move(fn)); }

    void fade(const ObjectPtr& target, double alpha, double ms, double delay = 0)
    {
        ctx.engine.tweens().to(target, {{{Property::Alpha, alpha}}, ms, delay});
    }

    void askTitle()
    {
        ctx.engine.alerts().show({"",
                                  "MENUに戻りますか？",
                                  {"YES", "NO"},
                                  [this](int answer) {
                                      // Answers count from 1: YES is 1 and NO is 2. With 0 no
                                      // choice was made, so there is not even a click.
                                      if (answer == 0)
                                          return;
                                      click();
                                      if (answer != 1 || leaving_)
                                          return;
                                      // The scene changes two seconds later, and the player can
                                      // ask again meanwhile. The flag keeps a second YES from
                                      // scheduling a second change.
                                      leaving_ = true;
                                      after(2000, [this] { ctx.engine.scenes().go(openingScene); });
                                  },
                                  guard()});
    }

    // The first press brings up the interstitial, whose close button leads on to the forum page.
    // The next press, with the flag set, takes the page down and puts the advertising back as it
    // was in the ending.
    void forumPressed()
    {
        if (isWebView_) {
            if (forumView_)
                forumView_->removeSelf();
            forumView_.reset();
            forumVeil_->setAlpha(0);
            isWebView_ = false;
            // Set before the banner is hidden and shown again, so that both calls run under the
            // new advertising scene.
            ctx.adScene = AdScene::InGame;
            hideBannarAd(ctx);
            showBannarAd(ctx);
            showSelfIconAd(ctx);
            return;
        }
        isWebView_ = true;
        hideSelfIconAd(ctx);
        interstitialVeil_->setAlpha(0.6);
        close_->setAlpha(1);
        // The veil goes up first and the close button after it; in the other order the veil would
        // cover the button.
        interstitialVeil_->toFront();
        close_->toFront();
        ctx.adScene = AdScene::Bbs;
        hideBannarAd(ctx);
        showInterStitialAd(ctx);
    }

    void openForumPage()
    {
        click();
        hideInterStitialAd(ctx);
        interstitialVeil_->setAlpha(0);
        close_->setAlpha(0);
        forumVeil_->setAlpha(0.6);
        forumView_ = openForum(ctx, {55, 0, 425, 320});
        // The forum button must end above the veil, since pressing it again is how the page is
        // closed.
        forumVeil_->toFront();
        forum_->toFront();
    }

    Context& ctx;
    std::shared_ptr<Image> back3_, back4_;
    std::shared_ptr<Button> forum_, toTitle_, promotion_, review_, close_;
    std::shared_ptr<RectShape> interstitialVeil_, forumVeil_;
    std::shared_ptr<WebView> forumView_;
    bool isWebView_ = false;
    bool leaving_ = false;
    int musicChannel_ = 0;
};

} // namespace

void addEnding(Context& ctx)
{
    // The factory keeps a reference, so the context must outlive the scene's registration.
    ctx.engine.scenes().add("scene.vesk.ending", [&ctx] { return std::make_unique<Ending>(ctx); });
}

} // namespace vesk::game
