#pragma once

#include "engine/button.hpp"
#include "engine/display.hpp"
#include "engine/tweens.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk::game {

struct Context;

// `monkeySlider`: pages side by side, one of them in view, turned by a swipe over its area or
// by `go`. Page numbers count from 1.
class PageSlider
{
  public:
    PageSlider(engine::Tweens& tweens, engine::Point size, std::vector<engine::ObjectPtr> pages,
               int startIndex, std::function<void(int)> indicator = {});

    // The transparent area that takes the swipes, W x H centred on its parent's origin.
    const engine::ObjectPtr& area() const { return area_; }
    // "next" or "prev"; returns the current page number.
    int go(const std::string& direction);
    int current() const { return current_; }
    int count() const { return static_cast<int>(pages_.size()); }

  private:
    bool touch(const engine::TouchEvent& e);
    engine::DisplayObject* page(int n) const;
    void slide(int n, double x);
    void placeNeighbours();
    void forward();
    void back();
    void snapBack();
    void stopSlides();

    engine::Tweens& tweens_;
    engine::Point size_;
    std::vector<engine::ObjectPtr> pages_;
    int current_;
    std::function<void(int)> indicator_;
    engine::ObjectPtr area_;
    int finger_ = -1;
    double startX_ = 0, lastX_ = 0;
    std::vector<engine::Tweens::Id> slides_;
};

// The help group: five pages with their slider and arrows. With `onClose` it is the title's
// variant, with a dim and a close button that calls it; without, the menu's.
class HelpPages : public engine::Group
{
  public:
    std::vector<engine::ObjectPtr> viewGroupSet;
    std::unique_ptr<PageSlider> slider;
};

// `helpGroupManager`.
std::shared_ptr<HelpPages> helpGroupManager(Context& ctx, std::function<void()> onClose, double x = 0,
                                            double y = 0);

// `getArrowGroup`: the left and right arrows of the help pages, positions relative to them.
std::shared_ptr<engine::Group> getArrowGroup(std::function<void(const engine::ButtonEvent&)> left,
                                             std::function<void(const engine::ButtonEvent&)> right);

// The close button at the top right of a shell panel: a click, then `onClose`.
void addPanelClose(Context& ctx, engine::Group& panel, std::function<void()> onClose);

// A full-screen rectangle that swallows touches and taps (the dims and veils of the shell).
std::shared_ptr<engine::RectShape> makeVeil(double w, double h, engine::Color color, double alpha);

} // namespace vesk::game
