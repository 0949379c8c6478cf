/*
 * Builds a panel of app icons: a dim, one framed page with two headed rows, and a close button.
 * otherApps() supplies the default entries and row() lays out a list of them and wires the taps.
 * The finished panel is returned to the caller to be shown.
 */
#include "other_apps.hpp"

#include "engine/button.hpp"
#include "game/context.hpp"
#include "game/shell/help.hpp"
#include "game/shell/links.hpp"

namespace vesk::game {

using namespace engine;

// The table is built on the first call and lives until the program ends, so the reference stays
// valid.
const OtherApps& otherApps()
{
    // The captions and store pages are the publisher's to fill in; until then the icons click.
    static const OtherApps apps{
        {{"img/other_app/game_1.png", "", ""},
         {"img/other_app/game_2.png", "", ""},
         {"img/other_app/game_3.png", "", ""}},
        {{"img/other_app/escape_1.png", "", ""}, {"img/other_app/escape_2.png", "", ""}},
    };
    return apps;
}

namespace {

constexpr Color white{1, 1, 1, 1};

void heading(Group& page, const char* text, double y)
{
    auto t = page.add<Text>(text, TextStyle{18, white, TextAlign::Center, 480, true});
    t->setAnchor(0, 0);
    t->setPosition(0, y);
}

void row(Context& ctx, Group& page, const std::vector<OtherApp>& apps, double y, bool firstIsNew)
{
    const double step = 90;
    // Centres the row: at a width of 480, three icons stand at 150, 240 and 330, two at 195 and
    // 285. The size is cast before 1 is subtracted, so an empty list can't wrap around.
    const double left = ctx.W / 2 - step * (static_cast<double>(apps.size()) - 1) / 2;
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const OtherApp& app = apps[i];
        const double x = left + step * static_cast<double>(i);
        auto icon = page.add<Image>(app.icon, 40, 40);
        icon->setPosition(x, y);
        // The handler owns a copy of the address and doesn't need the list afterwards, but ctx is
        // held by reference and must outlive the icon.
        icon->onTap([&ctx, address = app.address](const TapEvent&) {
            if (ctx.isSE)
                ctx.engine.audio().play(ctx.sounds.button_sound);
            if (!address.empty())
                openOutside(ctx, pageOf(address));
            return true;
        });
        auto caption = page.add<Text>(app.caption, TextStyle{7, white, TextAlign::Center, 80, true});
        caption->setAnchor(0.5, 0);
        // The icon is centred on y and 40 high, so its lower edge is at y + 20 and the caption
        // starts 4 units below it.
        caption->setPosition(x, y + 24);
        if (i == 0 && firstIsNew) {
            auto badge = page.add<Image>("img/other_app/new001.png", 20, 20);
            badge->setPosition(x - 18, y - 18);
        }
    }
}

} // namespace

std::shared_ptr<OtherAppPanel> otherAppGroupManager(Context& ctx, std::function<void()> onClose,
                                                    const OtherApps& apps)
{
    auto panel = std::make_shared<OtherAppPanel>();
    panel->insert(makeVeil(ctx.W, ctx.H, {0, 0, 0, 180.0 / 255}, 0.8));

    auto page = panel->add<Group>();
    // The frame is added first so that the headings and icons are drawn over it.
    auto frame = page->add<Image>("img/back_004.png", 400, 245);
    frame->setPosition(ctx.W / 2, ctx.H / 2 - 30);
    heading(*page, "小游戏", 18);
    row(ctx, *page, apps.games, 70, true);
    heading(*page, "脱出游戏", 118);
    row(ctx, *page, apps.escapeGames, 170, false);
    panel->viewGroupSet.push_back(page);

    addPanelClose(ctx, *panel, std::move(onClose));
    return panel;
}

} // namespace vesk::game
