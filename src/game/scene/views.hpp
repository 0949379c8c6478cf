/*
 * Ties the views to the scene manager: addView() stores a factory under a name, and the functions
 * declared below do this for one area each, gathered by addHouseViews(). The names have to match
 * the targets that views pass to go(), link() and the arrows, as a scene is looked up by that
 * string.
 */
#pragma once

#include "game/scene/view.hpp"

#include <memory>
#include <string>

namespace vesk::game {

// Registers a view with the scene manager under its full name.
template <class V> void addView(Context& ctx, const std::string& name)
{
    // Stores a factory and builds nothing yet, so V needs a constructor that takes just the
    // context. The context is captured by reference and must outlive the scene manager's use of
    // the factory.
    ctx.engine.scenes().add(name, [&ctx] { return std::make_unique<V>(ctx); });
}

// Every view of the house.
void addHouseViews(Context& ctx);

// Each area registers its own views.
void addMainRoomWallA(Context& ctx);
void addMainRoomWallB(Context& ctx);
void addWallBBox(Context& ctx);
void addWallBSafe(Context& ctx);
void addWallBShelf(Context& ctx);
void addSideRoomWallA(Context& ctx);
void addSideRoomWallB(Context& ctx);
void addSideRoomWallC(Context& ctx);
void addSideRoomWallD(Context& ctx);
void addFrontDoor(Context& ctx);
void addChest(Context& ctx);
void addBoardBox(Context& ctx);
void addPictureGlass(Context& ctx);
void addTransitionCutScenes(Context& ctx);
void addAccumulatorCutScenes(Context& ctx);
void addMainRoomWallC(Context& ctx);
void addMainRoomWallCFloor(Context& ctx);
void addMainRoomWater(Context& ctx);
void addMainRoomWallD(Context& ctx);
void addMainRoomRadio(Context& ctx);
void addMainRoomStove(Context& ctx);
void addUpperFloorWalls(Context& ctx);
void addUpperFloorOutsideDoor(Context& ctx);
void addUpperFloorCandle(Context& ctx);
void addUpperFloorInk(Context& ctx);
void addUpperFloorBottleBox(Context& ctx);
void addUpperFloorBrickedHole(Context& ctx);
void addUpperFloorProjector(Context& ctx);
void addUpperFloorLocker(Context& ctx);
void addUpperFloorAccumulator(Context& ctx);
void addUpperFloorWater(Context& ctx);
void addRoofBarrel(Context& ctx);
void addRoofWalls(Context& ctx);
void addRoofMoon(Context& ctx);
void addRoofTelescope(Context& ctx);

} // namespace vesk::game
