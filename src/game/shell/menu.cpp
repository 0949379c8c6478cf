/*
 * Builds the in-game menu as one group that slides in over the game view, and runs the functions
 * behind its four buttons. view() creates the group, the buttons and the curtain; hide() slides
 * the group out, while allHide() takes it away at once. A function dims and disables the other
 * three buttons while it runs; for the forum, ambience and help, a second press on the same button
 * ends it. What a function adds to the group leaves with the group, but the web view and the
 * raised blocker lie outside it, so each way of closing the menu goes through closeFunctions().
 */
#include "menu.hpp"

#include "game/context.hpp"
#include "game/shell/advertising.hpp"
#include "game/shell/ambience.hpp"
#include "game/shell/help.hpp"
#include "game/shell/links.hpp"
#include "game/shell/startup.hpp"

namespace vesk::game {

using namespace engine;

namespace {

// The closed place lies 80 units below the open one, and the group slides between the two while
// its alpha changes.
constexpr Point closedAt{0, 130};
constexpr Point openAt{0, 50};
constexpr Color white{1, 1, 1, 1};
constexpr double slideMs = 100;

// The pointer is cleared as well as the object removed, so a second call on the same member does
// nothing.
void drop(ObjectPtr& object)
{
    if (object)
        object->removeSelf();
    object.reset();
}

// A veil inside the menu group that covers the screen from its top-left corner.
ObjectPtr screenVeil(const Context& ctx, double alpha)
{
    auto veil = makeVeil(ctx.W, ctx.H, white, alpha);
    // Children are placed relative to the group. With the group open at (0, 50), a child at (0,
    // -50) starts at the screen's origin.
    veil->setPosition(-openAt.x, -openAt.y);
    return veil;
}

} // namespace

std::shared_ptr<Button> ViewMenu::menuButton(const char* image, const char* pressed, double y,
                                             bool onClickChannel, void (ViewMenu::*action)())
{
    auto button = std::make_shared<Button>(image, pressed, 55, 55);
    button->setAnchor(0, 0);
    button->setPosition(0, y);
    // A press held while the button was switched off, or its menu left, does nothing on release.
    std::weak_ptr<Button> self = button;
    // The handler holds its own button only weakly, since a shared pointer here would make the
    // button keep itself alive. A null group_ means that the menu was closed between press and
    // release.
    button->onEvent([this, onClickChannel, action, self](const ButtonEvent& e) {
        const auto b = self.lock();
        if (e.phase != Phase::Ended || !b || !b->enabled() || !group_)
            return;
        click(onClickChannel);
        (this->*action)();
    });
    return button;
}

void ViewMenu::click(bool onClickChannel)
{
    if (context_.isSE)
        context_.engine.audio().play(context_.sounds.button_sound, {onClickChannel ? clickChannel : 0});
}

// Opens the menu. With the menu already open only the flag is set again, so there is never a
// second group in group_.
void ViewMenu::view()
{
    Context& ctx = context_;
    ctx.isViewMunu = true;
    if (group_)
        return;
    Stage& stage = ctx.engine.stage();
    group_ = stage.add<Group>();
    group_->setPosition(closedAt.x, closedAt.y);
    group_->setAlpha(0);
    auto strip = group_->add<Image>("img/white_110400.png", 55, 200);
    strip->setAnchor(0, 0);
    strip->setAlpha(0.9);
    strip->setName("whiteEffect");
    buttons_[0] =
        menuButton("img/menu/menu_001.png", "img/menu/menu_001_over.png", 0, false, &ViewMenu::backToTitle);
    buttons_[1] =
        menuButton("img/menu/bbs_001.png", "img/menu/bbs_001_over.png", 50, false, &ViewMenu::forum);
    buttons_[2] =
        menuButton("img/menu/sound_002.png", "img/menu/sound_002_over.png", 100, true, &ViewMenu::ambience);
    buttons_[3] = menuButton("img/menu/help_def.png", "img/menu/help_over.png", 150, true, &ViewMenu::help);
    buttons_[3]->setId("help");
    for (const auto& b : buttons_)
        group_->insert(b);

    // The curtain sits on the stage, not in the group, so closing the menu leaves it there at
    // alpha 0. Each opening replaces the earlier one instead of piling up another.
    if (curtain_)
        curtain_->removeSelf();
    curtain_ = std::make_shared<Button>("img/black_back.jpg", "", ctx.W, ctx.H);
    curtain_->setAnchor(0, 0);
    curtain_->setAlpha(0);
    stage.insert(curtain_);

    ctx.engine.tweens().to(
        group_, {{{Property::X, openAt.x}, {Property::Y, openAt.y}, {Property::Alpha, 1}}, slideMs});
}

// The flag is cleared before the test for a group, so the call is also valid with the menu closed.
void ViewMenu::hide()
{
    context_.isViewMunu = false;
    if (!group_)
        return;
    closeFunctions();
    // The group slides away on its own, taking no touch; a menu opened meanwhile is a new one.
    for (const auto& b : buttons_)
        if (b)
            b->setEnabled(false);
    // Emptying group_ at once lets view() build a new menu within the 100 ms of the slide instead
    // of returning early. The callback's copy keeps the old group alive until it is removed.
    const auto leaving = group_;
    group_.reset();
    context_.engine.tweens().to(leaving,
                                {{{Property::X, closedAt.x}, {Property::Y, closedAt.y}, {Property::Alpha, 0}},
                                 slideMs,
                                 0,
                                 Easing::Linear,
                                 [leaving] { leaving->removeSelf(); },
                                 context_.lifetime.guard()});
    // The help veil and pages are children of the leaving group and slide out with it, so only the
    // pointers are cleared here.
    forumOpen_ = helpOpen_ = false;
    helpGroup_.reset();
    helpVeil_.reset();
}

void ViewMenu::allHide()
{
    context_.isViewMunu = false;
    if (context_.backToOpeningButton)
        context_.backToOpeningButton->setAlpha(0);
    closeFunctions();
    removeGroup();
}

void ViewMenu::removeGroup()
{
    if (group_)
        group_->removeSelf();
    group_.reset();
    forumOpen_ = helpOpen_ = false;
    helpGroup_.reset();
    helpVeil_.reset();
}

// Each pointer is tested and then cleared, so repeated calls do no harm. The buttons stay dimmed:
// a caller that keeps the menu open also calls enableAll().
void ViewMenu::closeFunctions()
{
    Context& ctx = context_;
    if (forumView_)
        forumView_->removeSelf();
    forumView_.reset();
    drop(forumVeil_);
    // A set interstitialVeil_ is the sign that the interstitial is still up, so this test has to
    // come before the veil is dropped.
    if (interstitialVeil_)
        hideInterStitialAd(ctx);
    drop(interstitialVeil_);
    drop(interstitialClose_);
    forumOpen_ = false;
    // The blocker is lowered here only for the ambience panel; the title question lowers its own
    // in answerBackToTitle().
    if (ambienceOpen_) {
        ctx.no_click->setAlpha(0);
        ctx.no_click->toBack();
    }
    drop(ambiencePanel_);
    drop(ambienceShade_);
    ambienceOpen_ = false;
}

// The order array must match the slots of buttons_. For Function::Forum, i = 1 stays enabled at
// alpha 1 and slots 0, 2 and 3 go to 0.4. The chosen button stays live so that it can be pressed
// again. The menu must have been opened before, as the slots aren't tested for null.
void ViewMenu::openOnly(Function f)
{
    const Function order[] = {Function::Title, Function::Forum, Function::Ambience, Function::Help};
    for (int i = 0; i < 4; ++i) {
        buttons_[i]->setEnabled(order[i] == f);
        buttons_[i]->setAlpha(order[i] == f ? 1 : 0.4);
    }
}

void ViewMenu::enableAll()
{
    for (const auto& b : buttons_) {
        if (!b)
            continue;
        b->setEnabled(true);
        b->setAlpha(1);
    }
}

// Back to the title

void ViewMenu::backToTitle()
{
    // A second press while the first return runs would raise the blocker over the title for good.
    if (returning_)
        return;
    // The blocker covers the menu while the question is open; both outcomes in answerBackToTitle()
    // send it to the back again.
    context_.no_click->toFront();
    openOnly(Function::Title);
    context_.engine.alerts().show({"",
                                   "返回MENU吗？(自动存档)",
                                   {"SAVE返回", "CANCEL"},
                                   [this](int answer) { answerBackToTitle(answer); },
                                   context_.lifetime.guard()});
}

// Answers count from 1: 1 saves and returns, 2 cancels with a click. Another value cancels
// silently.
void ViewMenu::answerBackToTitle(int answer)
{
    Context& ctx = context_;
    if (answer == 2)
        click(false);
    if (answer != 1) {
        enableAll();
        closeFunctions();
        ctx.no_click->setAlpha(0);
        ctx.no_click->toBack();
        hideBannarAd(ctx);
        return;
    }
    if (returning_)
        return;
    // The flag stays set until the timer below fires, so neither another press nor another answer
    // can start a second return.
    returning_ = true;
    click(false);
    closeFunctions();
    ctx.no_click->setAlpha(0);
    ctx.no_click->toBack();
    // The button promises a save: the live record goes to the file as it stands now.
    if (const auto live = ctx.liveRecord())
        ctx.birdBox.setFile(recordFile, toJson(*live));
    // The curtain is fully opaque after 1000 ms and the scene changes at 2000 ms, so the menu and
    // the view disappear behind it.
    if (curtain_)
        ctx.engine.tweens().to(curtain_, {{{Property::Alpha, 1}}, 1000});
    hideBannarAd(ctx);
    ctx.engine.timers().after(ctx.lifetime.guard(), 2000, [this, &ctx] {
        returning_ = false;
        allHide();
        ctx.itemPanelHandler.remove();
        ctx.engine.scenes().go(openingScene);
        ctx.adScene = AdScene::Opening;
    });
}

// Hint forum

void ViewMenu::forum()
{
    Context& ctx = context_;
    // A second press closes the page and puts the in-game banner back.
    if (forumOpen_) {
        enableAll();
        if (forumView_)
            forumView_->removeSelf();
        forumView_.reset();
        drop(forumVeil_);
        forumOpen_ = false;
        ctx.adScene = AdScene::InGame;
        hideBannarAd(ctx);
        showBannarAd(ctx);
        return;
    }
    forumOpen_ = true;
    ctx.adScene = AdScene::Bbs;
    hideBannarAd(ctx);
    showInterStitialAd(ctx);
    openOnly(Function::Forum);
    interstitialVeil_ = screenVeil(ctx, 0.6);
    // This veil goes in last and so lies above the menu buttons, with its close button above it.
    // The forum veil later goes in at index 0, behind the buttons, so that the forum button can
    // still close the page.
    group_->insert(interstitialVeil_);
    auto close = std::make_shared<Button>("img/remove_002_4848.png", "img/remove_002_over_4848.png", 48, 48);
    close->setId("pekeButton");
    // Subtracting openAt turns screen coordinates into group ones: the button appears at (430,
    // 200), stored as (430, 150).
    close->setPosition(430 - openAt.x, 200 - openAt.y);
    close->onEvent([this](const ButtonEvent& e) {
        if (e.phase == Phase::Ended)
            openForumPage();
    });
    interstitialClose_ = close;
    group_->insert(close);
}

void ViewMenu::openForumPage()
{
    Context& ctx = context_;
    click(false);
    hideInterStitialAd(ctx);
    drop(interstitialVeil_);
    drop(interstitialClose_);
    forumVeil_ = screenVeil(ctx, 0.6);
    group_->insertAt(0, forumVeil_);
    // The page starts at x = 55, just right of the 55 wide strip of buttons, and ends at 55 + 425
    // = 480.
    forumView_ = openForum(ctx, {55, 0, 425, 320});
}

// Ambience and help

void ViewMenu::ambience()
{
    Context& ctx = context_;
    hideBannarAd(ctx);
    if (ambienceOpen_) {
        // closeFunctions() needs ambienceOpen_ still set to lower the blocker, and clears it
        // itself.
        enableAll();
        closeFunctions();
        return;
    }
    openOnly(Function::Ambience);
    ambienceOpen_ = true;
    const AmbiencePanel opened = setBGM(ctx, group_);
    ambiencePanel_ = opened.panel;
    ambienceShade_ = opened.shade;
}

void ViewMenu::help()
{
    Context& ctx = context_;
    if (helpOpen_) {
        enableAll();
        helpOpen_ = false;
        drop(helpVeil_);
        if (helpGroup_)
            helpGroup_->removeSelf();
        helpGroup_.reset();
        return;
    }
    openOnly(Function::Help);
    helpVeil_ = screenVeil(ctx, 0.2);
    group_->insertAt(0, helpVeil_);
    // The y of -50 cancels the group's own offset, so the pages start at the top of the screen.
    helpGroup_ = helpGroupManager(ctx, {}, 20, -openAt.y);
    group_->insert(helpGroup_);
    ctx.pillar->toFront();
    helpOpen_ = true;
}

} // namespace vesk::game
