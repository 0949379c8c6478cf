/*
 * Builds the on/off switch for the looping ambience. setBGM stacks the input blocker, a pale
 * shade, the menu and then the panel, so the panel ends up on top, and it returns panel and shade
 * for the caller to take down. ctx.isBGM is the shared state: a press flips it, starts or stops
 * both loops, and swaps in a new button.
 */
#include "ambience.hpp"

#include "game/context.hpp"

namespace vesk::game {

using namespace engine;

namespace {

constexpr Color black{0, 0, 0, 1};

std::shared_ptr<Button> switchButton(Context& ctx, const std::weak_ptr<Group>& panel)
{
    const std::string image = std::string("img/sound_") + (ctx.isBGM ? "on" : "off") + ".png";
    auto button = std::make_shared<Button>(image, "", 90, 80);
    button->setPosition(ctx.W / 2, ctx.H / 2);
    // The panel owns the button and the button owns this handler, so the panel is held weakly; a
    // shared pointer would make a cycle.
    button->onEvent([&ctx, panel](const ButtonEvent& e) {
        if (e.phase != Phase::Ended)
            return;
        // The loops follow the switch whatever the effects flag says, at the volumes the view set.
        ctx.isBGM = !ctx.isBGM;
        if (ctx.isBGM) {
            ctx.engine.audio().play(ctx.sounds.vesk_sound, {weatherChannel, -1});
            ctx.engine.audio().play(ctx.sounds.wind_sound, {windChannel, -1});
        } else {
            ctx.engine.audio().stop(weatherChannel);
            ctx.engine.audio().stop(windChannel);
        }
        // A button's picture is chosen when it is built, so showing the flipped flag takes a new
        // button.
        if (const auto p = panel.lock()) {
            if (auto old = p->findById("bgmButton"))
                old->removeSelf();
            p->insert(switchButton(ctx, panel));
        }
    });
    button->setId("bgmButton");
    return button;
}

} // namespace

AmbiencePanel setBGM(Context& ctx, const ObjectPtr& menuGroup)
{
    Stage& stage = ctx.engine.stage();
    ctx.no_click->setAlpha(1);
    ctx.no_click->toFront();

    auto shade = std::make_shared<RectShape>(ctx.W, ctx.H, Color{1, 1, 1, 150.0 / 255});
    shade->setAnchor(0, 0);
    stage.insert(shade);
    if (menuGroup)
        menuGroup->toFront();

    auto panel = stage.add<Group>();
    auto caption = panel->add<Text>("环境音", TextStyle{16, black, TextAlign::Center, ctx.W});
    caption->setAnchor(0, 0.5);
    caption->setPosition(0, ctx.H / 2 - 60);
    caption->setName("bgmText");
    auto note =
        panel->add<Text>("＊环境音的开关不影响游戏的通关。", TextStyle{14, black, TextAlign::Center, ctx.W});
    note->setAnchor(0, 0.5);
    note->setPosition(0, ctx.H / 2 + 60);
    note->setName("bgmText2");
    panel->insert(switchButton(ctx, panel));
    return {panel, shade};
}

} // namespace vesk::game
