#pragma once

#include "engine/display.hpp"

#include <deque>
#include <functional>
#include <memory>

namespace vesk::game {

struct Context;

// Frame rate and memory in three lines, updated every frame.
class FpsOverlay : public engine::Group
{
  public:
    FpsOverlay(double top, std::function<double()> textureBytes);
    void advance(double nowMs) override;

  private:
    double top_;
    std::function<double()> textureBytes_;
    std::shared_ptr<engine::Text> lines_[3];
    double previous_ = 0;
    std::deque<int> rates_;
};

// `createFps`: the overlay with its lines at top, top + 20 and top + 40, on the stage.
// `textureBytes` says how much texture memory the device holds; 0 when it can't tell.
std::shared_ptr<FpsOverlay> createFps(Context& context, double top,
                                      std::function<double()> textureBytes = {});

// `getDebugGroup`: a dim panel with the overlay and three clock and counter lines.
std::shared_ptr<engine::Group> getDebugGroup(Context& ctx, std::function<double()> textureBytes = {});

// `globalChecker`: on the first frame and every hundredth, lists the context's named members
// (the sounds left out) on the console.
void startGlobalChecker(Context& ctx);

// Everything above at once, as the replay's `debug` starts it.
void startDebugOverlays(Context& context, std::function<double()> textureBytes = {});

} // namespace vesk::game
