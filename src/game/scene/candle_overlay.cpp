/*
 * Keeps a dim and a candle picture as two invisible buttons and shows or hides them together with
 * a flame handed over by the view. candleGotOverlay() has to run first, because showing and hiding
 * use both buttons directly. Only the flame may be null.
 */
#include "candle_overlay.hpp"

namespace vesk::game {

namespace {
constexpr double dimAlpha = 0.6;
constexpr engine::Rect candleRect{140, 40, 200, 200};
constexpr engine::Point flameOnPicture{263, 114};
constexpr double flameAlpha = 0.75;
} // namespace

void CandleTakingView::candleGotOverlay(std::shared_ptr<engine::Emitter> flame, std::function<void()> tapped)
{
    flame_ = std::move(flame);
    const auto onTap = [this, tapped = std::move(tapped)] {
        ctx.engine.audio().stop(30);
        tapped();
    };
    dim_ = button("img/sikaku2.png", "", {0, 0, ctx.W, ctx.H}).alpha(0).onRelease(onTap);
    candle_ = button("img/vesk/items/item_rousoku.png", "", candleRect).alpha(0).onRelease(onTap);
}

void CandleTakingView::showCandleGot()
{
    dim_->setAlpha(dimAlpha);
    candle_->setAlpha(1);
    if (flame_) {
        flame_->setPosition(flameOnPicture.x, flameOnPicture.y);
        // The flame may have been made before the dim, which would then cover it.
        flame_->toFront();
        flame_->setAlpha(flameAlpha);
    }
}

void CandleTakingView::hideCandleGot()
{
    dim_->setAlpha(0);
    candle_->setAlpha(0);
    if (flame_)
        flame_->setAlpha(0);
}

} // namespace vesk::game
