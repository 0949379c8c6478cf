#pragma once

namespace vesk::game {

struct Context;

// The advertising web views and their placement (`adScene`).
void setAd(Context& ctx);
void setSelfAd(Context& ctx);
void showBannarAd(Context& ctx);
void hideBannarAd(Context& ctx);
void showSelfIconAd(Context& ctx);
void hideSelfIconAd(Context& ctx);
void showInterStitialAd(Context& ctx);
void hideInterStitialAd(Context& ctx);

} // namespace vesk::game
