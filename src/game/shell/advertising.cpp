#include "advertising.hpp"

// The advertising views come with the shell's pages; until then placements change nothing.
namespace vesk::game {

void setAd(Context&) {}
void setSelfAd(Context&) {}
void showBannarAd(Context&) {}
void hideBannarAd(Context&) {}
void showSelfIconAd(Context&) {}
void hideSelfIconAd(Context&) {}
void showInterStitialAd(Context&) {}
void hideInterStitialAd(Context&) {}

} // namespace vesk::game
