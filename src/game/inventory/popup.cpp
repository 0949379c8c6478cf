/*
 * Builds a modal picture-and-name window straight on the engine's stage and lets it close itself.
 * The dimming rectangle consumes touches and taps, while the picture gets its tap handler only
 * from a short timer. That handler stops the jingle, blanks the name and removes the group. Timer
 * and handler hold weak pointers, so neither keeps the popup alive.
 */
#include "popup.hpp"

#include "game/context.hpp"
#include "game/inventory/items.hpp"
#include "game/inventory/touch_square.hpp"

namespace vesk::game {

using namespace engine;

namespace {

constexpr double veilGrey = 0.2745;
constexpr double listenAfterMs = 10; // the tap that granted the item must not close it

// The popup owns the timer that wakes its picture.
class Popup : public Group
{
  public:
    Lifetime lifetime;
};

} // namespace

std::shared_ptr<Group> standAloneItem(Context& ctx, const std::string& image, double w, double h, int item)
{
    auto popup = std::make_shared<Popup>();
    ctx.engine.stage().insert(popup);

    auto veil = popup->add<RectShape>(ctx.W, ctx.H, Color{veilGrey, veilGrey, veilGrey, 1});
    veil->setAnchor(0, 0);
    veil->setAlpha(0.6);
    swallowTouches(*veil);

    auto picture = popup->add<Image>(image, w, h);
    picture->setPosition(ctx.W / 2, ctx.H / 2 - 30);

    // A number outside the table leaves the name blank, because itemInfo takes real items only.
    const std::string name = isItemNumber(item) ? std::string(itemInfo(item).gotName) : std::string();
    auto text = popup->add<Text>(name, TextStyle{18, {0.8, 0.8, 0.8, 1}, TextAlign::Center, ctx.W});
    text->setAnchor(0, 0);
    text->setPosition(0, 220);

    std::weak_ptr<Popup> weak = popup;
    std::weak_ptr<Image> weakPicture = picture;
    std::weak_ptr<Text> weakText = text;
    ctx.engine.timers().after(popup->lifetime.guard(), listenAfterMs, [&ctx, weak, weakPicture, weakText] {
        const auto p = weakPicture.lock();
        if (!p)
            return;
        p->onTap([&ctx, weak, weakText](const TapEvent& tap) {
            // A tap that arrives with numTaps 2 is consumed but leaves the popup open.
            if (tap.numTaps != 1)
                return true;
            ctx.engine.audio().stop(itemGetChannel);
            if (const auto t = weakText.lock())
                t->setText("");
            if (const auto self = weak.lock())
                self->removeSelf();
            return true;
        });
    });
    return popup;
}

} // namespace vesk::game
