/*
 * Builds the help pages and the slider that turns them, along with the veil, arrows and close
 * button that other panels can use. A swipe over the slider's area and a press on an arrow end in
 * the same forward and back steps. PageSlider keeps the current page at x 0 and its neighbours one
 * width to either side, moving them by tweens whose ids it remembers. Those tweens are cancelled
 * before a finger or a new turn moves the pages.
 */
#include "help.hpp"

#include "engine/button.hpp"
#include "game/context.hpp"

namespace vesk::game {

using namespace engine;

namespace {
constexpr double slideMs = 400;
// A swipe must go beyond this distance to turn the page; exactly 40 slides back.
constexpr double turnDistance = 40;
} // namespace

std::shared_ptr<RectShape> makeVeil(double w, double h, Color color, double alpha)
{
    auto veil = std::make_shared<RectShape>(w, h, color);
    veil->setAnchor(0, 0);
    veil->setAlpha(alpha);
    veil->onTouch([](const TouchEvent&) { return true; });
    veil->onTap([](const TapEvent&) { return true; });
    return veil;
}

// PageSlider

PageSlider::PageSlider(Tweens& tweens, Point size, std::vector<ObjectPtr> pages, int startIndex,
                       std::function<void(int)> indicator)
    : tweens_(tweens), size_(size), pages_(std::move(pages)), current_(startIndex),
      indicator_(std::move(indicator))
{
    // When starting on page 1 the caller's own placing is kept. Otherwise, with start page 3 of 5
    // and a width of 480, pages 1 and 2 go to -480, page 3 to 0, and 4 and 5 to 480.
    if (current_ > 1) {
        for (int n = 1; n <= count(); ++n)
            page(n)->setX(n == current_ ? 0 : (n > current_ ? size_.x : -size_.x));
    }
    auto area = std::make_shared<RectShape>(size_.x, size_.y, Color{0, 0, 0, 0});
    // The area is invisible, so it has to be made hit-testable explicitly to receive touches. Its
    // handler holds this slider by plain pointer, so the slider must live as long as the area can
    // be touched.
    area->setHitTestable(true);
    area->setAlpha(0);
    area->onTouch([this](const TouchEvent& e) { return touch(e); });
    area_ = area;
}

DisplayObject* PageSlider::page(int n) const
{
    return n >= 1 && n <= count() ? pages_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// A number outside the pages is ignored, so callers can name a neighbour that does not exist at
// either end.
void PageSlider::slide(int n, double x)
{
    if (n >= 1 && n <= count())
        slides_.push_back(tweens_.to(pages_[static_cast<std::size_t>(n - 1)],
                                     {{{Property::X, x}}, slideMs, 0, Easing::OutExpo}));
}

void PageSlider::placeNeighbours()
{
    if (auto* next = page(current_ + 1))
        next->setX(size_.x);
    if (auto* prev = page(current_ - 1))
        prev->setX(-size_.x);
}

void PageSlider::stopSlides()
{
    for (const auto id : slides_)
        tweens_.cancel(id);
    slides_.clear();
}

// The caller must have checked that a next page exists. From page 2 of 5, page 2 slides out to the
// left, page 3 slides to 0 and becomes current, and page 4 is set one width to the right.
void PageSlider::forward()
{
    stopSlides();
    slide(current_, -size_.x);
    slide(current_ + 1, 0);
    ++current_;
    // The page that is now two back may still be on its way; only the new neighbour jumps.
    if (auto* next = page(current_ + 1))
        next->setX(size_.x);
}

void PageSlider::back()
{
    stopSlides();
    slide(current_, size_.x);
    slide(current_ - 1, 0);
    --current_;
    if (auto* prev = page(current_ - 1))
        prev->setX(-size_.x);
}

void PageSlider::snapBack()
{
    stopSlides();
    slide(current_, 0);
    slide(current_ - 1, -size_.x);
    slide(current_ + 1, size_.x);
}

// Any other word, or a turn past either end, changes nothing. The indicator is not called from
// here, only after a swipe.
int PageSlider::go(const std::string& direction)
{
    if (direction == "next" && current_ < count())
        forward();
    else if (direction == "prev" && current_ > 1)
        back();
    return current_;
}

bool PageSlider::touch(const TouchEvent& e)
{
    Stage* stage = area_->stage();
    switch (e.phase) {
    case Phase::Began:
        finger_ = e.id;
        startX_ = lastX_ = e.pos.x;
        if (stage)
            stage->setFocus(area_, e.id);
        break;
    case Phase::Moved:
        if (e.id != finger_)
            break;
        // A running slide would fight the finger over the same x, so it is dropped first. The
        // pages then move by the step since the last event: from 200 to 185 is -15 for all three.
        stopSlides();
        for (int n : {current_ - 1, current_, current_ + 1})
            if (auto* p = page(n))
                p->setX(p->x() + e.pos.x - lastX_);
        lastX_ = e.pos.x;
        break;
    case Phase::Ended:
    case Phase::Cancelled: {
        if (e.id != finger_)
            break;
        // A cancelled touch is measured to the last position seen while moving. A start at 300 and
        // an end at 250 give -50, which turns to the next page unless this is the last.
        const double d = (e.phase == Phase::Ended ? e.pos.x : lastX_) - startX_;
        if (d < -turnDistance && current_ < count())
            forward();
        else if (d > turnDistance && current_ > 1)
            back();
        else
            snapBack();
        if (indicator_)
            indicator_(current_);
        finger_ = -1;
        if (stage)
            stage->clearFocus(e.id);
        break;
    }
    }
    return true;
}

// Arrows and pages

std::shared_ptr<Group> getArrowGroup(std::function<void(const ButtonEvent&)> left,
                                     std::function<void(const ButtonEvent&)> right)
{
    auto group = std::make_shared<Group>();
    const auto make = [&group](const char* image, const char* pressed, double x, const char* id,
                               std::function<void(const ButtonEvent&)> fn) {
        auto b = group->add<Button>(image, pressed, 45, 60);
        b->setAnchor(0, 0);
        b->setPosition(x, 100);
        b->setId(id);
        b->onEvent(std::move(fn));
        b->onTap([](const TapEvent&) { return true; });
    };
    make("img/arrowLeft.png", "img/arrowLeft_over.png", 50, "arrowLeftButton", std::move(left));
    make("img/arrowRight.png", "img/arrowRight_over.png", 380, "arrowRightButton", std::move(right));
    return group;
}

std::shared_ptr<HelpPages> helpGroupManager(Context& ctx, std::function<void()> onClose, double x, double y)
{
    auto help = std::make_shared<HelpPages>();
    help->setPosition(x, y);
    const bool titleVariant = static_cast<bool>(onClose);
    // Inserted first so that it lies under everything else. The swipe area later goes over the
    // pages, and the arrows and close button over the area, so the area does not cover them.
    if (titleVariant)
        help->insert(makeVeil(ctx.W, ctx.H, {0, 0, 0, 180.0 / 255}, 0.8));

    for (int n = 1; n <= 5; ++n) {
        auto page = help->add<Group>();
        auto picture = page->add<Image>("img/help_" + std::to_string(n) + ".jpg", 400, 255.5);
        picture->setPosition(ctx.W / 2, ctx.H / 2 - 30);
        // Pages 3 to 5 wait two widths away; each is brought to one width when it becomes the next
        // page.
        page->setX(n == 1 ? 0 : (n == 2 ? ctx.W : 2 * ctx.W));
        help->viewGroupSet.push_back(page);
    }
    help->slider =
        std::make_unique<PageSlider>(ctx.engine.tweens(), Point{ctx.W, ctx.H}, help->viewGroupSet, 1);
    help->insert(help->slider->area());

    // The help group owns both the slider and the arrows, so a plain pointer is enough, and
    // holding the group itself would make a cycle.
    PageSlider* slider = help->slider.get();
    const auto arrow = [&ctx, slider](const char* direction) {
        return [&ctx, slider, direction](const ButtonEvent& e) {
            if (ctx.isSE)
                ctx.engine.audio().play(ctx.sounds.button_sound, {clickChannel});
            if (e.phase == Phase::Ended)
                slider->go(direction);
        };
    };
    help->insert(getArrowGroup(arrow("prev"), arrow("next")));

    if (titleVariant)
        addPanelClose(ctx, *help, std::move(onClose));
    return help;
}

// The function must not be empty, because calling an empty std::function throws. It runs last,
// after the click, so that it can take the panel down.
void addPanelClose(Context& ctx, Group& panel, std::function<void()> onClose)
{
    auto close = panel.add<Button>("img/remove_002_4848.png", "img/remove_002_over_4848.png", 48, 48);
    close->setId("pekeButton");
    close->setAnchor(0, 0);
    close->setPosition(385, 10);
    close->setAlpha(0.8);
    close->onEvent([&ctx, onClose = std::move(onClose)](const ButtonEvent& e) {
        if (e.phase != Phase::Ended)
            return;
        if (ctx.isSE)
            ctx.engine.audio().play(ctx.sounds.button_sound);
        onClose();
    });
}

} // namespace vesk::game
