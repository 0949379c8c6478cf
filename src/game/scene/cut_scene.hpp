#pragma once

#include "game/scene/view.hpp"

#include <string>

namespace vesk::game {

// A timeline between two views that takes no touch. The view that starts it has raised the
// input lock and closed the panel and the menu; the closing steps lift the lock, write the
// record through the panel and go on to the next view.
class CutScene : public View
{
  public:
    CutScene(Context& context, std::string next, double closingWaitMs, Weather weather = weather::unchanged)
        : View(context, weather), next_(std::move(next)), wait_(closingWaitMs)
    {}

  protected:
    // Called when the timeline's last tween has completed; the closing steps follow the wait.
    void finish();

  private:
    std::string next_;
    double wait_;
    bool finishing_ = false;
};

} // namespace vesk::game
