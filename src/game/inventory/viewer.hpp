#pragma once

#include "engine/engine.hpp"
#include "game/inventory/items.hpp"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vesk::game {

struct Context;
struct Sounds;
class ItemPanelHandler;
class ItemViewer;
class ItemView;
class ChannelCycle;

using ViewCondition = std::function<bool()>;

// What becomes of a tap after an area's handler: it ends there, or goes on to the live areas
// that lay under it when it arrived.
enum class Tap
{
    Ends,
    PassesOn
};

// A hit area of an item view: an invisible picture that listens to taps, live at alpha 1.
class ViewArea
{
  public:
    ViewArea(ItemView* view, std::shared_ptr<engine::Button> button) : view_(view), button_(std::move(button))
    {}
    ViewArea& liveWhile(ViewCondition c);
    ViewArea& onTap(Tap then, std::function<void()> fn);
    engine::Button* operator->() const { return button_.get(); }
    const std::shared_ptr<engine::Button>& ptr() const { return button_; }

  private:
    ItemView* view_;
    std::shared_ptr<engine::Button> button_;
};

// One open viewer window and the view of the item it shows. It lasts until the window closes
// or another item's view replaces it; its timers, tweens' endings and messages go with it.
class ItemView
{
  public:
    ItemView(ItemViewer& viewer, const ItemInfo& info);
    virtual ~ItemView();
    ItemView(const ItemView&) = delete;
    ItemView& operator=(const ItemView&) = delete;

    // Builds the window and the view on top of the stage.
    void open();
    Item item() const { return info_.item; }
    const std::shared_ptr<engine::Group>& window() const { return group_; }
    engine::Guard guard() const { return lifetime_.guard(); }
    // Re-applies the conditions of pictures and areas; runs after every handler and timer.
    void refresh();

  protected:
    virtual void build() {}
    // The close button goes over the view's own pictures instead of under them.
    virtual bool closeOnTop() const { return false; }
    virtual std::string name() const { return std::string(info_.name); }

    Context& ctx;
    Sounds& sounds;
    Record& record();
    const Record& record() const;
    int& state(Item i) { return record().state(i); }
    int selected() const;
    ItemViewer& viewer() { return viewer_; }

    // The window's item picture and name line; null in the cipher disk's window.
    const std::shared_ptr<engine::Image>& itemPicture() const { return img_; }
    const std::shared_ptr<engine::Text>& nameLine() const { return name_; }

    std::shared_ptr<engine::Image> picture(const std::string& path, double cx, double cy, double w, double h);
    std::shared_ptr<engine::Image> picture(const std::string& path, engine::Rect rect); // top-left corner
    void showWhile(const engine::ObjectPtr& object, ViewCondition c, double shown = 1, double hidden = 0);
    ViewArea area(engine::Rect rect, const std::string& image = hitAreaImage);
    void insert(const engine::ObjectPtr& object);

    // A viewer message in the band, at 0.8 at once; it goes when the window goes.
    void message(const std::string& text);
    void hideMessage();

    // Effects play only while sound effects are on.
    int play(const engine::Sound& sound, int channel, int loops = 0);
    // On the next channel of a cycle, which moves only while effects are on.
    int play(const engine::Sound& sound, ChannelCycle& cycle, int loops = 0);

    // The used items go, the result takes its state, the panel redraws (clearing the selection
    // and writing the record) and the result's view replaces this one when it is another item.
    // Nothing of this view may be touched after it returns.
    void combine(const engine::Sound& sound, int channel, std::initializer_list<Item> used, Item result,
                 int resultState);
    void redrawPanel();

    // The input blocker in front; the window takes it back if it closes while blocked.
    void lockInput();
    void unlockInput();

    engine::Timers::Id after(double ms, std::function<void()> fn);
    engine::Timers::Id every(double ms, std::function<void()> fn);
    void cancel(engine::Timers::Id id);
    void fade(const engine::ObjectPtr& target, double alpha, double ms, double delayMs = 0,
              std::function<void()> then = {});
    void tween(const engine::ObjectPtr& target, engine::TweenSpec spec);

    static constexpr const char* hitAreaImage = "img/sikaku.png";

  private:
    friend class ViewArea;
    void addCloseButton();
    struct Binding
    {
        engine::ObjectPtr object;
        ViewCondition condition;
        double shown, hidden;
    };

    ItemViewer& viewer_;
    const ItemInfo& info_;
    engine::Lifetime lifetime_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::Image> img_;
    std::shared_ptr<engine::Text> name_;
    std::vector<Binding> bindings_;
    std::string message_; // the last message this view wrote
    bool wroteMessage_ = false;
    bool locked_ = false;
};

// The item viewer: opens one item at a time in a window over the top of the screen, leaving
// the bottom 96 points to the item panel. The panel makes it when it is built.
class ItemViewer
{
  public:
    ItemViewer(Context& context, ItemPanelHandler& panel, std::shared_ptr<Record> live);
    ~ItemViewer();
    ItemViewer(const ItemViewer&) = delete;
    ItemViewer& operator=(const ItemViewer&) = delete;

    // `viewItem`: opens item n in place of any open window.
    void viewItem(int n);
    void viewItem(Item item) { viewItem(number(item)); }
    // Closes the window with no sound: its timers stop and its message goes.
    void close();
    // The close button or the veil: the click, then the close.
    void closeByPress();
    // The item shown, 0 with no window.
    int shown() const { return window_ ? number(window_->item()) : 0; }
    bool isOpen() const { return window_ != nullptr; }
    const ItemView* window() const { return window_.get(); }

    Context& ctx;
    ItemPanelHandler& panel;
    const std::shared_ptr<Record> record;
    // The cipher disk's rings keep their angles for the viewer's whole life.
    struct
    {
        double outer = 0;
        double inner = 0;
    } rings;

  private:
    std::unique_ptr<ItemView> window_;
};

// The view of one item, by the kind in its entry of the item table.
std::unique_ptr<ItemView> makeItemView(ItemViewer& viewer, const ItemInfo& info);

} // namespace vesk::game
