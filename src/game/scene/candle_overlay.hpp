#pragma once

#include "game/scene/view.hpp"

#include <functional>
#include <memory>

namespace vesk::game {

// A view in which the lit candle can be taken. Taking it shows the candle-got overlay in place
// of the got-item popup: a dim over the whole view, the candle's picture, and the view's own
// candle flame standing on the pictured candle.
class CandleTakingView : public View
{
  protected:
    using View::View;

    // Makes the overlay, hidden. Make it after the back arrow, so that the dim lies over it and
    // the next tap always reaches the overlay. A tap on the dim or the candle stops the jingle
    // on channel 30, then runs `tapped`.
    void candleGotOverlay(std::shared_ptr<engine::Emitter> flame, std::function<void()> tapped);
    void showCandleGot();
    void hideCandleGot();

  private:
    Area dim_, candle_;
    std::shared_ptr<engine::Emitter> flame_;
};

} // namespace vesk::game
