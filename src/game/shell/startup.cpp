/*
 * Creates the objects and settings that the whole game shares and then leads into the title scene.
 * startUp() fills the context step by step, puts the stage objects into their final order in one
 * pass, loads the sounds, adds the scenes and schedules the first scene change. Until endLoading()
 * runs, an opaque cover and a spinner hide the views. The handlers and timers hold the context by
 * reference, so it must outlive them.
 */
#include "startup.hpp"

#include "game/context.hpp"
#include "game/scene/views.hpp"
#include "game/shell/advertising.hpp"
#include "game/shell/ending.hpp"
#include "game/shell/title.hpp"

namespace vesk::game {

using namespace engine;

namespace {

constexpr Color black{0, 0, 0, 1};
constexpr Color white{1, 1, 1, 1};

// Arrows start at alpha 0 and stay hidden until something raises it. The frame gives the top-left
// corner and the size.
std::shared_ptr<Button> arrow(const char* image, const char* pressed, Rect frame)
{
    auto button = std::make_shared<Button>(image, pressed, frame.w, frame.h);
    button->setAnchor(0, 0);
    button->setPosition(frame.x, frame.y);
    button->setAlpha(0);
    return button;
}

// A record that decodes to nothing usable, or a missing marker, resets both files; the old
// record is kept beside them first, so that a reset never destroys a game for good.
void firstRunTest(Context& ctx)
{
    const auto marker = ctx.birdBox.getValue(firstAccessFile);
    const auto record = ctx.birdBox.getValue(recordFile);
    // An empty object counts as unusable too. A good record without the marker is also reset,
    // after being copied.
    const bool usable = record && record->is_object() && !record->empty();
    if (marker && usable)
        return;
    // This asks for the file itself, not its decoded value, so a record that can't be parsed is
    // still copied. The copy has to come before init(), which puts fresh data in its place.
    if (ctx.engine.storage().documentExists(recordFile)) {
        // A reset that isn't a first launch says why, once.
        if (marker)
            ctx.engine.console().line(std::string(recordFile) +
                                      ": the saved game can't be read, a new one starts (the old file is "
                                      "kept as Game_Data.bak)");
        std::string reason;
        // A failed copy is only reported; the reset goes ahead all the same.
        if (!ctx.engine.storage().copyDocument(recordFile, std::string(recordFile) + ".bak", &reason))
            ctx.engine.console().line(std::string("Game_Data.bak was not written (") + reason + ")");
    }
    initSaveDataT::init(ctx.birdBox);
}

} // namespace

void startUp(Context& ctx)
{
    Engine& engine = ctx.engine;
    Stage& stage = engine.stage();

    // 1-2. Every finger is tracked by the engine already; the back key is swallowed.
    installHardKeyListener(engine, ctx.lifetime.guard());

    // 3-4. The save store and the item panel handler are members of the context.
    ctx.lang = std::string(settings::lang);
    // The size has to be set first, since the objects below are measured and placed by it.
    ctx.W = settings::W;
    ctx.H = settings::H;

    // 5. The message band.
    ctx.gameTextZone = stage.add<Text>("Hello World", TextStyle{16, white, TextAlign::Center, ctx.W});
    ctx.gameTextZone->setAnchor(0, 0);
    ctx.gameTextZone->setPosition(0, 20);
    ctx.gameTextZone->setAlpha(0);
    ctx.gameTextZone->type = "sceneMes";
    ctx.gameTextBack = stage.add<RectShape>(ctx.W, 55, black);
    // The band hangs from its top middle, so W / 2 centres it and y = 0 keeps it at the top edge,
    // behind the text that starts at y = 20.
    ctx.gameTextBack->setAnchor(0.5, 0);
    ctx.gameTextBack->setPosition(ctx.W / 2, 0);
    ctx.gameTextBack->setAlpha(0);
    ctx.itemText = stage.add<Text>("", TextStyle{14.5, white, TextAlign::Left, 300});
    ctx.itemText->setAnchor(0, 0);
    ctx.itemText->setPosition(ctx.W / 2, 20);
    ctx.itemText->setAlpha(0);
    ctx.itemText->type = "sceneMes";

    // 6. The spinner shows at once, over everything made so far.
    ctx.spinner = Spinner::make(64, 64);
    stage.insert(ctx.spinner);
    ctx.spinner->start();

    // 7. The input blocker, at alpha 0 but taking every touch.
    ctx.no_click = makeCover({ctx.W / 2, ctx.H / 2, ctx.W, ctx.H, black, 0});
    ctx.no_click->setCancelsTouchesWhenRaised(true);
    stage.insert(ctx.no_click);

    // 8.
    firstRunTest(ctx);

    // 9-10. The scene manager always lets the previous scene go; the screen never dims.
    engine.system().setStatusBarHidden(true);
    engine.system().setIdleTimer(false);

    // 11.
    ctx.baseBackGround = std::make_shared<RectShape>(ctx.W + 40, ctx.H + 40, black);
    ctx.baseBackGround->setPosition(ctx.W / 2, ctx.H / 2);
    stage.insert(ctx.baseBackGround);

    // 12.
    ctx.pillar = setHidePillar();
    stage.insert(ctx.pillar);
    ctx.isViewMunu = false;
    ctx.backToOpeningButton =
        std::make_shared<Button>("img/modoru_4848.png", "img/modoru_over_4848.png", 55, 55);
    ctx.backToOpeningButton->setId("backButton");
    ctx.backToOpeningButton->setAnchor(1, 1);
    // The anchor is the lower right corner, so the 55 wide button fills x from 0 to 55 and ends at
    // the bottom edge of the screen.
    ctx.backToOpeningButton->setPosition(55, ctx.H);
    ctx.backToOpeningButton->setAlpha(0);
    ctx.backToOpeningButton->onEvent([&ctx](const ButtonEvent& e) {
        if (e.phase != Phase::Ended)
            return;
        if (ctx.isSE)
            ctx.engine.audio().play(ctx.sounds.button_sound, {clickChannel});
        // The flag decides between opening and closing: view() sets it, and hide() and allHide()
        // clear it.
        if (ctx.isViewMunu)
            ctx.viewGroup.hide();
        else
            ctx.viewGroup.view();
    });
    stage.insert(ctx.backToOpeningButton);

    // 13.
    ctx.nowLoading = makeCover({ctx.W / 2, ctx.H / 2, ctx.W, ctx.H, black, 1});
    stage.insert(ctx.nowLoading);

    // 14.
    ctx.chimneySmoke = newChimneySmoke(Smoke::ChimneySmoke, engine.storage(), engine.console());
    ctx.chimneySmoke2 = newChimneySmoke(Smoke::ChimneySmoke2, engine.storage(), engine.console());
    ctx.chimneySmoke3 = newChimneySmoke(Smoke::ChimneySmoke3, engine.storage(), engine.console());
    ctx.chimneySmoke5 = newChimneySmoke(Smoke::ChimneySmoke5, engine.storage(), engine.console());
    // Only this smoke is hidden here. Its alpha can be set even if its definition failed to load,
    // as an empty group then takes its place.
    ctx.chimneySmoke5->setAlpha(0);
    for (const auto& smoke : {ctx.chimneySmoke, ctx.chimneySmoke2, ctx.chimneySmoke3, ctx.chimneySmoke5})
        stage.insert(smoke);

    // 15.
    ctx.no_light_back = stage.add<Image>("img/vesk/x_a.png", 145.5, 200);
    ctx.no_light_back->setAnchor(0, 0);
    ctx.no_light_back->setPosition(0, 120);
    ctx.no_light_back->setAlpha(0);
    ctx.light_back = stage.add<Image>("img/vesk/x_a_light.png", 197, 207);
    ctx.light_back->setAnchor(0, 0);
    ctx.light_back->setPosition(0, 113);
    ctx.light_back->setAlpha(0);

    // 16. The arrows call whatever their hook holds at the time of the touch.
    ctx.leftLsn_in_scene = [](const ButtonEvent&) {};
    ctx.leftButton = arrow("img/arrowLeft.png", "img/arrowLeft_over.png", {5, 165, 45, 60});
    ctx.leftButton->onEvent([&ctx](const ButtonEvent& e) {
        ctx.engine.console().line("LeftListener");
        if (ctx.leftLsn_in_scene)
            ctx.leftLsn_in_scene(e);
    });
    stage.insert(ctx.leftButton);
    ctx.underBtnLsn_in_scene = [](const ButtonEvent&) {};
    ctx.under_b = arrow("img/arrow_002.png", "img/arrow_002_over.png", {5, 215, 60, 45});
    ctx.under_b->onEvent([&ctx](const ButtonEvent& e) {
        ctx.engine.console().line("under_bOnTouch");
        if (ctx.underBtnLsn_in_scene)
            ctx.underBtnLsn_in_scene(e);
    });
    stage.insert(ctx.under_b);

    // 17.
    ctx.back2 = stage.add<Image>("img/vesk/x_d_bouenkyou_nozoku.png", ctx.W, ctx.H);
    ctx.back2->setAnchor(0, 0);
    ctx.back2->setPosition(0, 0);
    ctx.back2->setAlpha(0);

    // 18. Bottom to top; then the blocker waits at the very back.
    const ObjectPtr stack[] = {ctx.baseBackGround, engine.sceneLayerPtr(),  ctx.chimneySmoke,
                               ctx.chimneySmoke2,  ctx.chimneySmoke3,       ctx.chimneySmoke5,
                               ctx.back2,          ctx.no_light_back,       ctx.light_back,
                               ctx.under_b,        ctx.leftButton,          ctx.gameTextBack,
                               ctx.gameTextZone,   ctx.backToOpeningButton, ctx.no_click,
                               ctx.pillar,         ctx.nowLoading,          ctx.spinner};
    // The objects are inserted again in array order, each going above the one before, which
    // overrides the order of creation. The spinner ends up on top, above the loading cover, and
    // the arrows lie under the message band.
    for (const auto& object : stack)
        stage.insert(object);
    // At the back, the blocker lies under everything that takes touches. Code that wants input
    // stopped calls toFront() and later toBack(), as the menu does.
    ctx.no_click->toBack();

    // 19-20.
    soundLoad(ctx.sounds, engine.audio());
    ctx.sChannel = setUpChannels(engine.audio());
    ctx.isSE = true;
    ctx.isBGM = true;

    // 21.
    addTitle(ctx);
    addEnding(ctx);
    addHouseViews(ctx);
    // The scenes are added before this timer is set, so openingScene exists when it fires. The 500
    // ms also let the rest of startUp() finish first.
    engine.timers().after(ctx.lifetime.guard(), 500, [&engine] {
        engine.scenes().go(openingScene, {SceneEffect::CrossFade, 100, {}});
    });

    // 22.
    ctx.webAdView.clear();
    ctx.adScene = AdScene::Opening;
    setAd(ctx);
    ctx.selfWebAdView.clear();
    setSelfAd(ctx);
}

// Can be called again later: the spinner is stopped once more, and without a loading cover there
// is nothing else to do.
void endLoading(Context& ctx)
{
    if (ctx.spinner)
        ctx.spinner->stop();
    if (!ctx.nowLoading)
        return;
    // This copy keeps the cover alive through the 400 ms fade and tells the callback which cover
    // it belongs to.
    const ObjectPtr cover = ctx.nowLoading;
    ctx.engine.tweens().to(cover, {{{Property::Alpha, 0}},
                                   400,
                                   0,
                                   Easing::Linear,
                                   [&ctx, cover] {
                                       cover->removeSelf();
                                       // The context's pointer is cleared only if it still holds
                                       // this cover, so one put there during the fade is kept.
                                       if (ctx.nowLoading == cover)
                                           ctx.nowLoading.reset();
                                   },
                                   ctx.lifetime.guard()});
}

} // namespace vesk::game
