#pragma once

#include "engine/particles.hpp"
#include "engine/sprites.hpp"
#include "game/context.hpp"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vesk::engine {
class Sprite;
}

namespace vesk::game {

using Condition = std::function<bool()>;

// How loud the weather is in a view: the downpour on channel 20 and the wind on channel 22.
struct Weather
{
    double rain;
    double wind;
    bool keep = false; // cut-scenes that leave both as they were
};

namespace weather {
inline constexpr Weather house{0.1, 0.1};
inline constexpr Weather frontDoor{0.2, 0.2};
inline constexpr Weather upperFloor{0.2, 0.3};
inline constexpr Weather outsideDoor{0.4, 0.5};
inline constexpr Weather roof{0.6, 0.3};
inline constexpr Weather unchanged{0, 0, true};
} // namespace weather

class View;

// Starts the downpour and the wind, each looping on its channel, while the ambience is on.
void startWeatherLoops(Context& ctx);
// An emitter from a definition among the resources, with its texture; null when it is missing.
std::shared_ptr<engine::Emitter> makeEmitter(Context& ctx, const std::string& definition,
                                             const std::string& texture, bool absolute);
// The sparkle sprite, resting on its first frame, for a view that times its plays itself.
std::shared_ptr<engine::Sprite> sparkleSprite();

// A picture of a view. Its alpha follows its condition, if it has one, after every handler.
class Picture
{
  public:
    Picture() = default;
    Picture(View* view, std::shared_ptr<engine::Image> image) : view_(view), image_(std::move(image)) {}
    Picture& showWhile(Condition c, double shown = 1, double hidden = 0);
    const Picture& alpha(double a) const;
    engine::Image& operator*() const { return *image_; }
    engine::Image* operator->() const { return image_.get(); }
    const std::shared_ptr<engine::Image>& ptr() const { return image_; }
    explicit operator bool() const { return image_ != nullptr; }

  private:
    View* view_ = nullptr;
    std::shared_ptr<engine::Image> image_;
};

// A hit area: an invisible button over a part of the picture. Live at alpha 1, off at 0.
class Area
{
  public:
    Area() = default;
    Area(View* view, std::shared_ptr<engine::Button> button) : view_(view), button_(std::move(button)) {}
    // Turned clockwise about its centre.
    Area& turned(double degrees);
    Area& liveWhile(Condition c);
    // Acts when a touch that began on it ends on it.
    Area& onRelease(std::function<void()> fn);
    // Acts on release only while `item` is the selected one.
    Area& wants(Item item, std::function<void()> fn);
    // Every phase, for drags and locks that act on the press.
    Area& onPhase(std::function<void(const engine::ButtonEvent&)> fn);
    // A locked thing pressed: the rattle sounds and the ajar picture show while held; a release
    // on it plays the closing sound, if there is one.
    Area& rattles(Picture ajar, std::initializer_list<const engine::Sound*> sounds, Condition locked,
                  const engine::Sound* closing = nullptr);
    Area& alpha(double a);
    engine::Button& operator*() const { return *button_; }
    engine::Button* operator->() const { return button_.get(); }
    const std::shared_ptr<engine::Button>& ptr() const { return button_; }

  private:
    void install();
    View* view_ = nullptr;
    std::shared_ptr<engine::Button> button_;
    std::function<void()> release_;
    std::function<void(const engine::ButtonEvent&)> phase_;
    struct Rattle
    {
        Picture ajar;
        std::vector<const engine::Sound*> sounds;
        Condition locked;
        const engine::Sound* closing;
    };
    std::shared_ptr<Rattle> rattle_;
};

// A counter over a range of channels, so that a repeated effect overlaps itself.
class ChannelCycle
{
  public:
    ChannelCycle(int low, int high) : low_(low), high_(high), counter_(low) {}
    int next() { return counter_ = counter_ == high_ ? low_ : counter_ + 1; }

  private:
    int low_, high_, counter_;
};

// The frame that every view of the house shares: record intake, weather, pictures and hit
// areas as functions of state, the change of view, messages, the input lock, pick-ups,
// sounds, sparkles and exit duties. A view states only its own pictures, areas and rules.
class View : public engine::Scene
{
  public:
    View(Context& context, Weather weather) : ctx(context), sounds(context.sounds), weather_(weather) {}

    void create(const std::any& params) final;
    // No view has an enter or destroy duty; final, so that a view's own helper of the same
    // name can't replace them by accident.
    void enter() final {}
    void exit() final;
    void destroy() final {}

  protected:
    // Builds the view; the record is in place and the weather is set.
    virtual void build() = 0;
    // What the view undoes when it is left, beyond the frame's own duties.
    virtual void leave() {}

    Context& ctx;
    Sounds& sounds;
    Record& record() { return *record_; }
    const std::shared_ptr<Record>& liveRecord() const { return record_; }
    int selected() const { return ctx.itemPanelHandler.getSelectItem(); }
    bool holds(Item i) const { return record_->state(i) != 0; }

    // Pictures, inserted in the order they are made.
    Picture picture(const std::string& path);                    // full screen
    Picture picture(const std::string& path, engine::Rect rect); // left, top, width, height
    Picture pictureCentred(const std::string& path, double cx, double cy, double w, double h);
    // The darkening layer of a place seen by a flame.
    Picture darkening(double alpha);
    // Two downpour emitters from one definition, at (240, 230).
    void downpour(const std::string& definition, const std::string& texture, double alpha1, double alpha2);
    std::shared_ptr<engine::Emitter> emitter(const std::string& definition, const std::string& texture,
                                             bool absolute);
    void insert(const engine::ObjectPtr& object);

    Area area(engine::Rect rect);
    // The way into a close-up: an area that goes to `target`, live while `live` holds (always
    // without one).
    Area link(engine::Rect rect, Condition live, const std::string& target);
    // An area with its own pictures (the valve buttons, the overlays' dim).
    Area button(const std::string& path, const std::string& pressed, engine::Rect rect);
    // The wall arrows to the neighbouring walls.
    void wallArrows(const std::string& left, const std::string& right);
    // The right one alone, for a wall whose left arrow lies above the view.
    void rightArrow(const std::string& right);
    void backArrow(const std::string& target);
    void backArrow(std::function<std::string()> target);

    // Closes the panel (writing the record) and the menu, and goes to the target.
    void go(const std::string& target);
    // Leaves the item panel open so that the selection survives.
    void goKeepingPanel(const std::string& target);
    // Only the last step: for views whose input lock has hidden the panel and the menu.
    void goDirectly(const std::string& target);

    // The scene message; the view's exit fades it out.
    void message(const std::string& text, double delayMs = 0);
    void messageOut(double ms = 500);

    // The input lock, full form: blocker in front, panel and menu closed, buttons faded out.
    void lock();
    void unlock(double ms = 300);
    // The short form: the blocker alone.
    void shortLock();
    void shortUnlock();

    // The pick-up sequence: hides what lay there, plays the jingle, shows the popup, records the
    // item and closes the panel and the menu.
    void pickUp(Item item, const std::string& image, double w, double h,
                std::initializer_list<Picture> pictures = {}, std::initializer_list<Area> areas = {},
                bool closeMenu = true);

    // Effects play only while sound effects are on.
    int play(const engine::Sound& sound, int channel = 0, int loops = 0);
    int play(const engine::Sound& sound, ChannelCycle& cycle);
    // A loop of the view's own on a fixed channel, faded out when the view is left.
    void loop(const engine::Sound& sound, int channel, double fadeOutMs = 500);

    // Marks a small item that is easy to miss.
    void sparkle(double x, double y, double firstDelayMs, double periodMs);
    // The same sprite resting on its first frame, for a place whose item is gone.
    void stillSparkle(double x, double y);

    engine::Timers::Id after(double ms, std::function<void()> fn);
    engine::Timers::Id every(double ms, std::function<void(int)> fn, int iterations = 0);
    void cancel(engine::Timers::Id id) { ctx.engine.timers().cancel(id); }
    engine::Tweens::Id tween(const engine::ObjectPtr& target, engine::TweenSpec spec);
    void fade(const engine::ObjectPtr& target, double alpha, double ms, double delayMs = 0,
              engine::Easing easing = engine::Easing::Linear, std::function<void()> then = {});

    const std::vector<std::shared_ptr<engine::Button>>& arrows() const { return arrows_; }

    // Re-applies every picture's and area's condition; the frame calls it after each handler.
    void refresh();
    const std::string& previousScene() const { return ctx.engine.scenes().previous(); }

  private:
    friend class Picture;
    friend class Area;
    struct Binding
    {
        engine::ObjectPtr object;
        Condition condition;
        double on;
        double off;
    };
    void bind(engine::ObjectPtr object, Condition c, double on, double off);
    std::shared_ptr<engine::Sprite> placeSparkle(double x, double y);
    void arrow(const std::string& image, const std::string& pressed, engine::Rect rect, std::string id,
               std::function<void()> fn);

    std::shared_ptr<Record> record_;
    Weather weather_;
    std::vector<Binding> bindings_;
    std::vector<std::shared_ptr<engine::Button>> arrows_;
    std::vector<std::pair<int, double>> loops_;
    bool showsMessages_ = false;
    engine::Timers::Id sparkleTimer_ = 0;
};

} // namespace vesk::game
