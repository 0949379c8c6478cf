#pragma once

#include "engine/display.hpp"

namespace vesk::game {

struct Context;

// What the ambience switch puts on the stage; its closing is the menu's.
struct AmbiencePanel
{
    std::shared_ptr<engine::Group> panel;
    engine::ObjectPtr shade;
};

// `setBGM`: blacks out the game behind the input blocker, greys the screen, lifts the menu
// above the grey and opens the switch that turns the weather loops on and off for the run.
AmbiencePanel setBGM(Context& ctx, const engine::ObjectPtr& menuGroup);

} // namespace vesk::game
