/*
 * Reads the running game into one JSON object without advancing it. state() walks the stage for
 * texts and touch areas, asks the stage for its visible pictures, and adds the scene, record, item
 * panel, alert and sound channels from the context and its engine. Measurements pass through
 * rounded(), so that tiny floating-point differences don't upset a script's expectations.
 */
#include "state.hpp"

#include "engine/button.hpp"

#include <cmath>

namespace vesk::replay {

using namespace engine;
using nlohmann::json;

namespace {

constexpr const char* hitAreaImage = "img/sikaku.png";

// Keeps three decimals. -0.0004 rounds to a negative zero, which equals 0 and so comes back as
// plain 0.
double rounded(double v)
{
    const double r = std::round(v * 1000) / 1000;
    return r == 0 ? 0 : r; // no "-0"
}

json rectJson(Rect r)
{
    return json::array({rounded(r.x), rounded(r.y), rounded(r.w), rounded(r.h)});
}

// Visits an object before its children, and the children in their group's order.
void walk(const DisplayObject& o, const std::function<void(const DisplayObject&)>& visit)
{
    visit(o);
    if (const auto* group = dynamic_cast<const Group*>(&o))
        for (const auto& child : group->children())
            walk(*child, visit);
}

// Gives the button's size before rotation, placed about its transformed centre, with the angle
// apart. A 100 by 40 button turned 90 degrees about 50, 50 gives the rect 0, 30, 100, 40 and
// rotation 90, not the upright box around it.
json area(const Button& b)
{
    const Affine t = b.contentTransform();
    const Rect local = b.localBounds();
    const Point centre = t.apply({local.x + local.w / 2, local.y + local.h / 2});
    const double sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
    const double w = local.w * sx, h = local.h * sy;
    return {{"rect", rectJson({centre.x - w / 2, centre.y - h / 2, w, h})},
            {"rotation", rounded(std::atan2(t.b, t.a) * 180 / M_PI)}};
}

} // namespace

json state(game::Context& ctx, const std::vector<std::string>& opened)
{
    Engine& engine = ctx.engine;
    Stage& stage = engine.stage();
    const auto live = ctx.liveRecord();
    const AlertRequest* alert = engine.alerts().current();
    // In front of everything that could take a touch; a message drawn over it blocks nothing.
    bool blocked = false;
    if (const auto at = ctx.no_click ? stage.indexOf(ctx.no_click.get()) : -1; at >= 0) {
        blocked = true;
        for (auto i = static_cast<std::size_t>(at) + 1; i < stage.size(); ++i)
            walk(*stage.child(i), [&](const DisplayObject& o) {
                // One object in front that accepts touches or taps is enough to lift the block,
                // provided it is visible or can be hit while invisible.
                if ((o.takesTouches() || o.takesTaps()) && (o.effectiveAlpha() > 0 || o.hitTestable()))
                    blocked = false;
            });
    }

    json texts = json::array(), areas = json::array(), pictures = json::array();
    walk(stage, [&](const DisplayObject& o) {
        // Skips only this object; walk still goes on to its children, and each is judged by its
        // own effective alpha.
        if (o.effectiveAlpha() <= 0)
            return;
        if (const auto* text = dynamic_cast<const Text*>(&o); text && !text->text().empty())
            texts.push_back(text->text());
        if (const auto* button = dynamic_cast<const Button*>(&o);
            button && button->enabled() && button->defaultPath() == hitAreaImage)
            areas.push_back(area(*button));
    });
    std::vector<VisiblePicture> visible;
    stage.collectPictures(visible, Affine{}, 1);
    for (const auto& p : visible)
        pictures.push_back({{"path", p.path}, {"alpha", rounded(p.alpha)}, {"rect", rectJson(p.rect)}});

    json channels = json::array();
    // Channels are numbered from 1, so the last one is channelCount itself.
    for (int c = 1; c <= Audio::channelCount; ++c)
        if (engine.audio().isPlaying(c))
            channels.push_back({{"channel", c},
                                {"path", engine.audio().playing(c)},
                                {"volume", rounded(engine.audio().volume(c))}});

    json missing = json::array();
    for (const auto& path : engine.console().missingAssets())
        missing.push_back(path);

    return {
        {"scene", engine.scenes().current()},
        {"record", live ? game::toJson(*live) : json(nullptr)},
        {"selected", ctx.itemPanelHandler.getSelectItem()},
        {"panelOpen", ctx.itemPanelHandler.isOpen()},
        {"viewer", ctx.itemPanelHandler.viewerItem()},
        {"blocked", blocked},
        {"alert", alert ? json(alert->message) : json(nullptr)},
        {"texts", texts},
        {"pictures", pictures},
        {"areas", areas},
        {"channels", channels},
        {"opened", opened},
        {"missing", missing},
    };
}

} // namespace vesk::replay
