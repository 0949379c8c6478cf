/*
 * Runs one item window at a time over the scene. viewItem destroys the open view, makes the next
 * one by its kind and calls open(), which lays out the common parts and lets the subclass build
 * its own. Taps and timers change the subclass's state; refresh() then re-evaluates the stored
 * conditions and sets the alpha of the bound objects, so handlers need not redraw them. Lifetime
 * guards cover timers, tweens and area taps, because a handler may close its own window.
 */
#include "viewer.hpp"

#include "game/context.hpp"
#include "game/inventory/touch_square.hpp"
#include "game/scene/view.hpp"

namespace vesk::game {

using namespace engine;

namespace {
constexpr Color veilGrey{0.196, 0.196, 0.196, 1};
constexpr Color nameGrey{0.8, 0.8, 0.8, 1};
constexpr double messageAlpha = 0.8;
} // namespace

// ViewArea

ViewArea& ViewArea::liveWhile(ViewCondition c)
{
    view_->showWhile(button_, std::move(c));
    return *this;
}

ViewArea& ViewArea::onTap(Tap then, std::function<void()> fn)
{
    // The ViewArea is usually a temporary, so the handler captures the view and not `this`. The
    // view is a bare pointer: the copied guard must be asked before each use of it.
    ItemView* view = view_;
    const Guard alive = view->guard();
    button_->onTap([view, alive, then, fn = std::move(fn)](const TapEvent&) {
        // A window that has gone (a combination replaced it) still ends the taps it had listed.
        if (!alive.alive())
            return true;
        fn();
        // fn may have destroyed the view, for instance through combine(), so refresh() must not
        // run unchecked.
        if (!alive.alive())
            return true;
        view->refresh();
        return then == Tap::Ends;
    });
    return *this;
}

// ItemView

ItemView::ItemView(ItemViewer& viewer, const ItemInfo& info)
    : ctx(viewer.ctx), sounds(viewer.ctx.sounds), viewer_(viewer), info_(info)
{}

ItemView::~ItemView()
{
    if (group_)
        group_->removeSelf();
    // The view's own message goes with it; whatever a scene wrote since is left alone.
    if (ctx.gameTextZone)
        hideMessage();
    if (locked_ && ctx.no_click)
        ctx.no_click->toBack();
}

Record& ItemView::record()
{
    return *viewer_.record;
}

const Record& ItemView::record() const
{
    return *viewer_.record;
}

int ItemView::selected() const
{
    return viewer_.panel.getSelectItem();
}

// Separate from the constructor because name(), closeOnTop() and build() are virtual: their
// overrides are reachable only once the derived object exists.
void ItemView::open()
{
    group_ = std::make_shared<Group>();
    ctx.engine.stage().insert(group_);

    // With a screen height of 320 the veil is 224 high, which keeps the item panel below it open
    // to touches.
    auto veil = group_->add<RectShape>(ctx.W, ctx.H - 96, veilGrey);
    veil->setAnchor(0, 0);
    veil->setAlpha(0.196);
    ItemViewer* viewer = &viewer_;
    onPress(veil, [viewer] { viewer->closeByPress(); });

    auto back = group_->add<Image>("img/back_004.png", 300, 215);
    back->setAnchor(0, 0);
    back->setPosition(90, 3);
    back->setAlpha(0.5);
    swallowTouches(*back);

    if (!info_.picture.empty()) {
        img_ = picture(std::string(info_.picture), ctx.W / 2, info_.centreY, info_.width, info_.height);
        name_ = group_->add<Text>("", TextStyle{18, nameGrey, TextAlign::Center, ctx.W});
        name_->setAnchor(0, 0);
        name_->setPosition(0, 180);
        name_->setAlpha(0);
    }
    if (!closeOnTop())
        addCloseButton();
    if (name_) {
        name_->setText(name());
        name_->setAlpha(1);
    }
    build();
    if (closeOnTop())
        addCloseButton();
    refresh();
}

void ItemView::addCloseButton()
{
    auto close = group_->add<Button>("img/remove_002_4848.png", "img/remove_002_over_4848.png", 48, 48);
    close->setAnchor(0, 0);
    close->setPosition(340, 0);
    close->setAlpha(0.6);
    ItemViewer* viewer = &viewer_;
    close->onEvent([viewer](const ButtonEvent& e) {
        if (e.phase == Phase::Ended)
            viewer->closeByPress();
    });
}

// Conditions run in the order they were added, so an object bound twice ends with the alpha of its
// later binding.
void ItemView::refresh()
{
    for (const Binding& b : bindings_)
        b.object->setAlpha(b.condition() ? b.shown : b.hidden);
}

void ItemView::insert(const ObjectPtr& object)
{
    group_->insert(object);
}

std::shared_ptr<Image> ItemView::picture(const std::string& path, double cx, double cy, double w, double h)
{
    auto image = group_->add<Image>(path, w, h);
    image->setPosition(cx, cy);
    return image;
}

std::shared_ptr<Image> ItemView::picture(const std::string& path, Rect rect)
{
    auto image = group_->add<Image>(path, rect.w, rect.h);
    image->setAnchor(0, 0);
    image->setPosition(rect.x, rect.y);
    return image;
}

void ItemView::showWhile(const ObjectPtr& object, ViewCondition c, double shown, double hidden)
{
    bindings_.push_back({object, std::move(c), shown, hidden});
}

ViewArea ItemView::area(Rect rect, const std::string& image)
{
    auto button = group_->add<Button>(image, "", rect.w, rect.h);
    // A button is placed by its centre, hence the half sizes: a rect of {110, 20, 130, 160} puts
    // it at (175, 100).
    button->setPosition(rect.x + rect.w / 2, rect.y + rect.h / 2);
    return {this, button};
}

void ItemView::message(const std::string& text)
{
    auto& zone = *ctx.gameTextZone;
    zone.setText(text);
    zone.type = "sceneMes";
    ctx.engine.stage().insert(ctx.gameTextZone);
    ctx.engine.tweens().cancelAll(&zone); // a fade still running must not take it away
    zone.setAlpha(messageAlpha);
    // Kept for hideMessage(): once another writer changes the zone's text, the comparison fails
    // and the zone is left as it is.
    message_ = text;
    wroteMessage_ = true;
}

void ItemView::hideMessage()
{
    // Only the view's own message: a scene's is not the view's to take away.
    if (!wroteMessage_ || ctx.gameTextZone->text() != message_)
        return;
    ctx.engine.tweens().cancelAll(ctx.gameTextZone.get());
    ctx.gameTextZone->setAlpha(0);
}

int ItemView::play(const Sound& sound, int channel, int loops)
{
    if (!ctx.isSE)
        return 0;
    return ctx.engine.audio().play(sound, {channel, loops});
}

int ItemView::play(const Sound& sound, ChannelCycle& cycle, int loops)
{
    // Tested before the inner play() does it, since cycle.next() would already have run as its
    // argument.
    if (!ctx.isSE)
        return 0;
    // Cycle values count from 1 and sChannel from 0, so a value of 3 picks sChannel[2].
    return play(sound, ctx.sChannel[static_cast<std::size_t>(cycle.next() - 1)], loops);
}

void ItemView::redrawPanel()
{
    viewer_.panel.view(record().item);
}

void ItemView::combine(const Sound& sound, int channel, std::initializer_list<Item> used, Item result,
                       int resultState)
{
    play(sound, channel);
    for (const Item i : used)
        state(i) = 0;
    // Written after the used items are zeroed, so an item that is both used and result keeps
    // resultState. The record must be complete before the panel redraws from it.
    state(result) = resultState;
    redrawPanel();
    if (result != item())
        viewer_.viewItem(result); // this view is gone from here on
}

void ItemView::lockInput()
{
    locked_ = true;
    ctx.no_click->toFront();
}

void ItemView::unlockInput()
{
    locked_ = false;
    ctx.no_click->toBack();
}

// The guard makes the captured `this` valid when the timer fires. fn must not close or replace
// this view, because refresh() uses it straight afterwards; every() has the same rule.
Timers::Id ItemView::after(double ms, std::function<void()> fn)
{
    return ctx.engine.timers().after(guard(), ms, [this, fn = std::move(fn)] {
        fn();
        refresh();
    });
}

Timers::Id ItemView::every(double ms, std::function<void()> fn)
{
    return ctx.engine.timers().every(guard(), ms, [this, fn = std::move(fn)](int) {
        fn();
        refresh();
    });
}

void ItemView::cancel(Timers::Id id)
{
    ctx.engine.timers().cancel(id);
}

void ItemView::tween(const ObjectPtr& target, TweenSpec spec)
{
    // An ending is wrapped so that conditions are re-applied after it. An empty one stays empty,
    // and such a tween finishes without a refresh.
    if (spec.onComplete)
        spec.onComplete = [this, fn = std::move(spec.onComplete)] {
            fn();
            refresh();
        };
    spec.owner = guard();
    ctx.engine.tweens().to(target, std::move(spec));
}

void ItemView::fade(const ObjectPtr& target, double alpha, double ms, double delayMs,
                    std::function<void()> then)
{
    tween(target, {{{Property::Alpha, alpha}}, ms, delayMs, Easing::Linear, std::move(then)});
}

// ItemViewer

ItemViewer::ItemViewer(Context& context, ItemPanelHandler& itemPanel, std::shared_ptr<Record> live)
    : ctx(context), panel(itemPanel), record(std::move(live))
{}

ItemViewer::~ItemViewer()
{
    close();
}

void ItemViewer::viewItem(int n)
{
    if (!isItemNumber(n))
        return;
    // The old view goes before the new one is made. Assigning over window_ alone would run the old
    // destructor last, after the new view's constructor.
    close();
    window_ = makeItemView(*this, itemInfo(n));
    window_->open();
}

void ItemViewer::close()
{
    window_.reset();
}

void ItemViewer::closeByPress()
{
    if (ctx.isSE)
        ctx.engine.audio().play(ctx.sounds.button_sound, {clickChannel});
    close();
}

} // namespace vesk::game
