/*
 * Carries a view from entry to exit: create() takes over the record and sets the weather, build()
 * places the pictures and areas, and exit() winds down what outlasts the view. Visibility is a
 * function of state: bind() stores a condition for an object, and refresh() turns it into an alpha
 * after touches, timers and completed tweens. A handler therefore changes the record and leaves
 * the redraw to that pass. Changes of view end in goDirectly(), which passes the same record on to
 * the next scene.
 */
#include "view.hpp"

#include "engine/particles.hpp"
#include "engine/sprites.hpp"
#include "game/inventory/popup.hpp"
#include "game/shell/screen.hpp"

#include <functional>
#include <utility>

namespace vesk::game {

using engine::ButtonEvent;
using engine::Phase;
using engine::Property;
using engine::Rect;

namespace {
// The resting alpha of the arrows: arrow() starts them at it and unlock() fades them back to it.
constexpr double arrowAlpha = 0.8;
constexpr Rect leftArrowRect{5, 165, 45, 60};
constexpr Rect rightArrowRect{430, 165, 45, 60};
constexpr Rect backArrowRect{5, 215, 60, 45};
constexpr const char* hitAreaImage = "img/sikaku.png";
} // namespace

// The channel numbers are shared with View::create(), which sets the volumes of 20 and 22 for each
// view. A loop moved to another channel would no longer follow the weather of the view.
void startWeatherLoops(Context& ctx)
{
    if (!ctx.isBGM)
        return;
    ctx.engine.audio().play(ctx.sounds.vesk_sound, {20, -1});
    ctx.engine.audio().play(ctx.sounds.wind_sound, {22, -1});
}

// The counter in the seed separates emitters with equal names: the two that downpour() makes get
// different seeds, so their drops don't coincide. A definition that is missing or can't be used is
// reported on the console and gives null, which callers have to check.
std::shared_ptr<engine::Emitter> makeEmitter(Context& ctx, const std::string& definition,
                                             const std::string& texture, bool absolute)
{
    const Json json = jsonToTable(ctx.engine.storage(), ctx.engine.console(), definition);
    // Each emitter draws from its own stream, seeded by what it shows.
    const std::uint64_t seed = std::hash<std::string>{}(definition + texture) + ctx.emittersMade++;
    auto e = json.is_null() ? nullptr : engine::Emitter::fromDefinition(json, seed);
    if (!e) {
        ctx.engine.console().missing(definition);
        return nullptr;
    }
    e->setTexture(texture);
    e->setAbsolutePosition(absolute);
    e->start();
    return e;
}

namespace {
std::shared_ptr<engine::Sprite> makeSparkle()
{
    const SheetDescription& sheet = spriteKirakira();
    engine::SpriteSequence sequence{"kirakira",
                                    {sheet.getFrameIndex("kiraki_001"), sheet.getFrameIndex("kiraki_002"),
                                     sheet.getFrameIndex("kiraki_003")},
                                    150,
                                    1,
                                    engine::SpriteSequence::Direction::Bounce};
    auto sprite = std::make_shared<engine::Sprite>(sheet.getSheet(), std::vector{sequence});
    // Only selects the sequence; the sprite rests until someone calls play() on it.
    sprite->setSequence("kirakira");
    return sprite;
}
} // namespace

std::shared_ptr<engine::Sprite> sparkleSprite()
{
    return makeSparkle();
}

// Picture and Area

Picture& Picture::showWhile(Condition c, double shown, double hidden)
{
    view_->bind(image_, std::move(c), shown, hidden);
    return *this;
}

const Picture& Picture::alpha(double a) const
{
    image_->setAlpha(a);
    return *this;
}

Area& Area::turned(double degrees)
{
    button_->setRotation(degrees);
    return *this;
}

Area& Area::liveWhile(Condition c)
{
    view_->bind(button_, std::move(c), 1, 0);
    return *this;
}

Area& Area::alpha(double a)
{
    button_->setAlpha(a);
    return *this;
}

Area& Area::onRelease(std::function<void()> fn)
{
    release_ = std::move(fn);
    install();
    return *this;
}

// Compares the selection at the moment of release, not when the area is built. It fills the same
// slot as onRelease(), so the later of the two calls replaces the earlier one.
Area& Area::wants(Item item, std::function<void()> fn)
{
    View* view = view_;
    return onRelease([view, item, fn = std::move(fn)] {
        if (view->selected() == number(item))
            fn();
    });
}

Area& Area::onPhase(std::function<void(const ButtonEvent&)> fn)
{
    phase_ = std::move(fn);
    install();
    return *this;
}

Area& Area::rattles(Picture ajar, std::initializer_list<const engine::Sound*> sounds, Condition locked,
                    const engine::Sound* closing)
{
    rattle_ = std::make_shared<Rattle>(Rattle{std::move(ajar), sounds, std::move(locked), closing});
    install();
    return *this;
}

// Gives the button one handler that holds copies of the three slots. Because they are copies, each
// setter has to call this again, or its change would never reach the button.
void Area::install()
{
    View* view = view_;
    const engine::Guard alive = view->guard();
    button_->onEvent(
        [view, alive, release = release_, phase = phase_, rattle = rattle_](const ButtonEvent& e) {
            if (!alive.alive())
                return; // a touch on a view that is being left
            // While the lock holds, the phase and release handlers don't run at all. The condition
            // is asked anew on each event, so the area starts to act as soon as the record says it
            // is open.
            if (rattle && rattle->locked()) {
                if (e.phase == Phase::Began) {
                    for (const engine::Sound* s : rattle->sounds)
                        view->play(*s);
                    rattle->ajar->setAlpha(1);
                } else {
                    rattle->ajar->setAlpha(0); // moved away, lifted or cancelled
                    if (e.phase == Phase::Ended && rattle->closing)
                        view->play(*rattle->closing);
                }
            } else {
                if (phase)
                    phase(e);
                if (e.phase == Phase::Ended && release)
                    release();
            }
            // The handler may have left the view, so the guard is asked a second time before the
            // view is touched.
            if (alive.alive())
                view->refresh();
        });
}

// View

void View::create(const std::any& params)
{
    // A scene opened without SceneParams, or with an empty record in them, reads the stored one
    // instead. Otherwise the record is shared with the view before, so changes made there are
    // already in it.
    const auto* given = std::any_cast<SceneParams>(&params);
    record_ = given && given->data ? given->data : readRecord(ctx.birdBox, ctx.engine.console());
    if (!weather_.keep) {
        ctx.engine.audio().setVolume(20, weather_.rain);
        ctx.engine.audio().setVolume(22, weather_.wind);
    }
    build();
    // Applies the conditions bound in build(), so the first picture already matches the record.
    refresh();
}

void View::exit()
{
    if (showsMessages_)
        messageOut();
    // Loops are noted even when effects are off, so the setting is asked again here before their
    // channels are faded.
    if (ctx.isSE)
        for (const auto& [channel, ms] : loops_)
            ctx.engine.audio().fadeOut(channel, ms);
    if (sparkleTimer_)
        cancel(sparkleTimer_);
    leave();
}

// Adds an entry without looking for an older one. With two conditions on one object both stay, and
// the one bound last decides, since refresh() goes through them in order.
void View::bind(engine::ObjectPtr object, Condition c, double on, double off)
{
    bindings_.push_back({std::move(object), std::move(c), on, off});
}

// Overwrites the alpha of each bound object, so a value set by hand on one of them lasts only
// until the next pass. Objects without a condition, such as the arrows, keep what they were given.
void View::refresh()
{
    for (const Binding& b : bindings_)
        b.object->setAlpha(b.condition() ? b.on : b.off);
}

void View::insert(const engine::ObjectPtr& object)
{
    view().insert(object);
}

Picture View::picture(const std::string& path)
{
    return picture(path, {0, 0, ctx.W, ctx.H});
}

Picture View::picture(const std::string& path, Rect rect)
{
    auto image = std::make_shared<engine::Image>(path, rect.w, rect.h);
    // Anchored at the top left, so that x and y of the rect are the corner and not the centre.
    image->setAnchor(0, 0);
    image->setPosition(rect.x, rect.y);
    insert(image);
    return {this, image};
}

Picture View::pictureCentred(const std::string& path, double cx, double cy, double w, double h)
{
    auto image = std::make_shared<engine::Image>(path, w, h);
    image->setPosition(cx, cy);
    insert(image);
    return {this, image};
}

Picture View::darkening(double alpha)
{
    return picture("img/ue_back.png").alpha(alpha);
}

std::shared_ptr<engine::Emitter> View::emitter(const std::string& definition, const std::string& texture,
                                               bool absolute)
{
    auto emitter = makeEmitter(ctx, definition, texture, absolute);
    if (emitter)
        insert(emitter);
    return emitter;
}

void View::downpour(const std::string& definition, const std::string& texture, double alpha1, double alpha2)
{
    for (const double a : {alpha1, alpha2})
        if (auto e = emitter(definition, texture, true)) {
            e->setPosition(240, 230);
            e->setAlpha(a);
        }
}

Area View::area(Rect rect)
{
    return button(hitAreaImage, "", rect);
}

Area View::link(Rect rect, Condition live, const std::string& target)
{
    Area a = area(rect);
    // An empty condition must not be bound: refresh() would call it, and calling an empty
    // std::function throws.
    if (live)
        a.liveWhile(std::move(live));
    a.onRelease([this, target] { go(target); });
    return a;
}

Area View::button(const std::string& path, const std::string& pressed, Rect rect)
{
    auto b = std::make_shared<engine::Button>(path, pressed, rect.w, rect.h);
    // The position is the centre while the rect gives the corner: {100, 50, 60, 90} puts the
    // button at (130, 95).
    b->setPosition(rect.x + rect.w / 2, rect.y + rect.h / 2); // turned about its centre
    insert(b);
    return {this, b};
}

// Kept in arrows_ so that lock() and unlock() can fade it. The alpha is set directly and not
// bound, or the next refresh() would undo the fade.
void View::arrow(const std::string& image, const std::string& pressed, Rect rect, std::string id,
                 std::function<void()> fn)
{
    Area a = button(image, pressed, rect);
    a->setId(std::move(id));
    a->setAlpha(arrowAlpha);
    a.onRelease(std::move(fn));
    arrows_.push_back(a.ptr());
}

void View::wallArrows(const std::string& left, const std::string& right)
{
    arrow("img/arrowLeft.png", "img/arrowLeft_over.png", leftArrowRect, "arrowLeftButton",
          [this, left] { go(left); });
    rightArrow(right);
}

void View::rightArrow(const std::string& right)
{
    arrow("img/arrowRight.png", "img/arrowRight_over.png", rightArrowRect, "arrowRightButton",
          [this, right] { go(right); });
}

void View::backArrow(const std::string& target)
{
    backArrow([target] { return target; });
}

// The target is worked out on release, so it can depend on what has happened since the view was
// built.
void View::backArrow(std::function<std::string()> target)
{
    arrow("img/arrow_002.png", "img/arrow_002_over.png", backArrowRect, "",
          [this, target = std::move(target)] { go(target()); });
}

// The three ways out are layers: this one hides the item panel, goKeepingPanel() hides the menu,
// and goDirectly() changes the scene.
void View::go(const std::string& target)
{
    ctx.itemPanelHandler.hide();
    goKeepingPanel(target);
}

void View::goKeepingPanel(const std::string& target)
{
    ctx.viewGroup.hide();
    goDirectly(target);
}

void View::goDirectly(const std::string& target)
{
    ctx.engine.scenes().go(target, {engine::SceneEffect::None, 0, SceneParams{record_}});
}

// The text objects belong to the context and go on the stage, not into the view's group, so they
// don't vanish with the view. The flag makes exit() fade them out.
void View::message(const std::string& text, double delayMs)
{
    showsMessages_ = true;
    ctx.gameTextZone->setText(text);
    ctx.gameTextZone->type = "sceneMes";
    ctx.engine.stage().insert(ctx.gameTextZone);
    fade(ctx.gameTextZone, 0.6, 250, delayMs);
    fade(ctx.gameTextBack, 0.6, 250, delayMs);
}

void View::messageOut(double ms)
{
    fade(ctx.gameTextZone, 0, ms);
    fade(ctx.gameTextBack, 0, ms);
}

// Fades the arrows and the other buttons on top of what shortLock() does. Pair it with unlock(),
// since shortUnlock() would leave them at alpha 0.
void View::lock()
{
    shortLock();
    for (const auto& a : arrows_)
        fade(a, 0, 300);
    fade(ctx.backToOpeningButton, 0, 300);
    if (ctx.itemPanelHandler.itemButton)
        fade(ctx.itemPanelHandler.itemButton, 0, 300);
}

void View::unlock(double ms)
{
    shortUnlock();
    for (const auto& a : arrows_)
        fade(a, arrowAlpha, ms);
    fade(ctx.backToOpeningButton, 1, ms);
    if (ctx.itemPanelHandler.itemButton)
        fade(ctx.itemPanelHandler.itemButton, 1, ms);
}

// Hides the item panel and the menu as well as raising the blocker; shortUnlock() lowers the
// blocker but doesn't reopen either of them.
void View::shortLock()
{
    ctx.no_click->toFront();
    ctx.itemPanelHandler.hide();
    ctx.viewGroup.hide();
}

void View::shortUnlock()
{
    ctx.no_click->toBack();
}

// The pictures and areas are hidden by hand, which is enough for those without a condition. For
// bound ones the next refresh() decides, so their conditions should depend on the item's state or
// flag set here. The record is changed before the panel is hidden, because closing the panel
// writes it.
void View::pickUp(Item item, const std::string& image, double w, double h,
                  std::initializer_list<Picture> pictures, std::initializer_list<Area> areas, bool closeMenu)
{
    for (const Picture& p : pictures)
        p->setAlpha(0);
    for (const Area& a : areas)
        a->setAlpha(0);
    play(sounds.item_get_sound, 30);
    standAloneItem(ctx, image, w, h, number(item));
    record().state(item) = 1;
    record().pickUpFlag(item) = 1;
    ctx.itemPanelHandler.hide();
    if (closeMenu)
        ctx.viewGroup.hide();
}

int View::play(const engine::Sound& sound, int channel, int loops)
{
    if (!ctx.isSE)
        return 0;
    return ctx.engine.audio().play(sound, {channel, loops});
}

// The cycle counts from 1 and sChannel from 0, hence the minus one. The counter steps before it is
// used: a cycle of 3 to 5 gives 4, 5, 3, 4, so its first sound takes the second channel.
int View::play(const engine::Sound& sound, ChannelCycle& cycle)
{
    if (!ctx.isSE)
        return 0; // the counter stays too
    return ctx.engine.audio().play(sound, {ctx.sChannel[static_cast<std::size_t>(cycle.next() - 1)], 0});
}

void View::loop(const engine::Sound& sound, int channel, double fadeOutMs)
{
    loops_.emplace_back(channel, fadeOutMs);
    play(sound, channel, -1);
}

std::shared_ptr<engine::Sprite> View::placeSparkle(double x, double y)
{
    auto sprite = makeSparkle();
    sprite->setPosition(x, y);
    sprite->setRotation(30);
    sprite->setScale(0.6, 0.6);
    sprite->setAlpha(0.6);
    insert(sprite);
    return sprite;
}

void View::stillSparkle(double x, double y)
{
    placeSparkle(x, y);
}

// One field holds first the delay's id and then the repeating timer's, so exit() cancels whichever
// is running. It has room for one sparkle in a view.
void View::sparkle(double x, double y, double firstDelayMs, double periodMs)
{
    auto sprite = placeSparkle(x, y);
    sparkleTimer_ = after(firstDelayMs, [this, sprite, periodMs] {
        sprite->play();
        sparkleTimer_ = every(periodMs, [sprite](int) { sprite->play(); });
    });
}

// Tied to the view's guard, so that fn doesn't run on a view that has been left. The refresh()
// afterwards lets fn change only the record.
engine::Timers::Id View::after(double ms, std::function<void()> fn)
{
    return ctx.engine.timers().after(guard(), ms, [this, fn = std::move(fn)] {
        fn();
        refresh();
    });
}

engine::Timers::Id View::every(double ms, std::function<void(int)> fn, int iterations)
{
    return ctx.engine.timers().every(
        guard(), ms,
        [this, fn = std::move(fn)](int n) {
            fn(n);
            refresh();
        },
        iterations);
}

// Only a tween with a completion handler is tied to the view, since that handler uses it. One
// without can run on after the view is left, which the fade-out of the message in exit() relies
// on.
engine::Tweens::Id View::tween(const engine::ObjectPtr& target, engine::TweenSpec spec)
{
    if (spec.onComplete) {
        spec.onComplete = [this, fn = std::move(spec.onComplete)] {
            fn();
            refresh();
        };
        spec.owner = guard();
    }
    return ctx.engine.tweens().to(target, std::move(spec));
}

void View::fade(const engine::ObjectPtr& target, double alpha, double ms, double delayMs,
                engine::Easing easing, std::function<void()> then)
{
    tween(target, {{{Property::Alpha, alpha}}, ms, delayMs, easing, std::move(then)});
}

} // namespace vesk::game
