/*
 * Keeps the advertising web views in two lists of the context and shows or hides them by moving
 * their frames. setAd() and setSelfAd() empty their list and fill it again, for the language "ja"
 * only. The show and hide functions find a view by its index and do nothing when the list is
 * empty, so callers needn't check the language.
 */
#include "advertising.hpp"

#include "game/context.hpp"
#include "game/shell/links.hpp"

namespace vesk::game {

using engine::Rect;
using engine::UrlRequest;
using engine::WebView;

namespace {

Rect bannerPlace(const Context& ctx)
{
    return {130, ctx.H - 50, 320, 50};
}
// Centred across the screen: at a width of 480 the left edge is at (480 - 300) / 2 = 90.
Rect interstitialPlace(const Context& ctx)
{
    return {(ctx.W - 300) / 2, 35, 300, 250};
}
Rect selfIconPlace(const Context& ctx)
{
    return {ctx.W - 60, 0, 60, 120};
}

WebView* entry(std::vector<std::shared_ptr<WebView>>& views, std::size_t i)
{
    return i < views.size() ? views[i].get() : nullptr;
}

void place(WebView* view, Rect visible)
{
    if (view)
        view->setFrame(visible);
}

// Hides a view by lifting it above the screen, with x and size unchanged. At a screen height of
// 320, a view 250 high runs from -320 to -70.
void putAway(const Context& ctx, WebView* view)
{
    if (!view)
        return;
    Rect f = view->frame();
    f.y = -ctx.H;
    view->setFrame(f);
}

std::shared_ptr<WebView> makeAd(Context& ctx, Rect frame, const UrlRequest& page,
                                std::function<void()> rebuild)
{
    auto view = ctx.engine.webViews().create(frame);
    view->setQuietFailure(true);
    // A tapped link leaves the game, if the rule lets it, and the ads start over.
    view->onUrlRequest([&ctx, rebuild = std::move(rebuild)](const UrlRequest& link) {
        // The ads are rebuilt only if the link was opened outside; a refused link leaves them as
        // they are.
        if (openOutside(ctx, link))
            rebuild();
        return true;
    });
    view->request(page.url, page.resource);
    return view;
}

void clear(std::vector<std::shared_ptr<WebView>>& views)
{
    for (const auto& v : views)
        v->removeSelf();
    views.clear();
}

std::string platformPage(const Context& ctx, const char* size)
{
    // Any platform other than "iPhone OS" gets the Android page; size "32050" there gives
    // html/android_32050_ja.html.
    const bool iOS = ctx.engine.system().platformName() == "iPhone OS";
    return std::string("html/") + (iOS ? "iOS_" : "android_") + size + "_ja.html";
}

} // namespace

void setAd(Context& ctx)
{
    clear(ctx.webAdView);
    if (ctx.lang != "ja")
        return;
    const auto rebuild = [&ctx] { setAd(ctx); };
    // The order matters: the show and hide functions expect the banner at index 0 and the
    // interstitial at index 1.
    ctx.webAdView.push_back(makeAd(ctx, bannerPlace(ctx), {platformPage(ctx, "32050"), true}, rebuild));
    ctx.webAdView.push_back(
        makeAd(ctx, interstitialPlace(ctx), {platformPage(ctx, "300250"), true}, rebuild));
    // Both views are created in their visible places, so one of them has to be put away at once:
    // the banner in the Bbs scene, the interstitial elsewhere.
    if (ctx.adScene == AdScene::Bbs) {
        hideBannarAd(ctx);
        showInterStitialAd(ctx);
    } else {
        showBannarAd(ctx);
        hideInterStitialAd(ctx);
    }
}

void setSelfAd(Context& ctx)
{
    clear(ctx.selfWebAdView);
    if (ctx.lang != "ja")
        return;
    ctx.selfWebAdView.push_back(
        makeAd(ctx, selfIconPlace(ctx), pageOf(builtAddresses().selfAd), [&ctx] { setSelfAd(ctx); }));
}

void showBannarAd(Context& ctx)
{
    place(entry(ctx.webAdView, 0), bannerPlace(ctx));
}
void hideBannarAd(Context& ctx)
{
    putAway(ctx, entry(ctx.webAdView, 0));
}
void showInterStitialAd(Context& ctx)
{
    place(entry(ctx.webAdView, 1), interstitialPlace(ctx));
}
void hideInterStitialAd(Context& ctx)
{
    putAway(ctx, entry(ctx.webAdView, 1));
}
void showSelfIconAd(Context& ctx)
{
    place(entry(ctx.selfWebAdView, 0), selfIconPlace(ctx));
}
void hideSelfIconAd(Context& ctx)
{
    putAway(ctx, entry(ctx.selfWebAdView, 0));
}

} // namespace vesk::game
