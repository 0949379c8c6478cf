#pragma once

#include "game/scene/view.hpp"

#include <memory>
#include <string>

namespace vesk::game {

// Registers a view with the scene manager under its full name.
template <class V> void addView(Context& ctx, const std::string& name)
{
    ctx.engine.scenes().add(name, [&ctx] { return std::make_unique<V>(ctx); });
}

// Every view of the house.
void addHouseViews(Context& ctx);

// Each area registers its own views.
void addMainRoomWallA(Context& ctx);
void addUpperFloorWalls(Context& ctx);
void addUpperFloorOutsideDoor(Context& ctx);
void addUpperFloorCandle(Context& ctx);

} // namespace vesk::game
