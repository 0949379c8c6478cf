/*
 * Registers the views of the house with the scene manager by calling the function of each area in
 * turn, all with the same context.
 */
#include "game/scene/views.hpp"

namespace vesk::game {

// A new area needs its call here besides its declaration in the header; without it the area
// compiles, but this function leaves its scene names unregistered.
void addHouseViews(Context& ctx)
{
    addMainRoomWallA(ctx);
    addMainRoomWallB(ctx);
    addWallBBox(ctx);
    addWallBSafe(ctx);
    addWallBShelf(ctx);
    addSideRoomWallA(ctx);
    addSideRoomWallB(ctx);
    addSideRoomWallC(ctx);
    addSideRoomWallD(ctx);
    addFrontDoor(ctx);
    addChest(ctx);
    addBoardBox(ctx);
    addPictureGlass(ctx);
    addTransitionCutScenes(ctx);
    addAccumulatorCutScenes(ctx);
    addMainRoomWallC(ctx);
    addMainRoomWallCFloor(ctx);
    addMainRoomWater(ctx);
    addMainRoomWallD(ctx);
    addMainRoomRadio(ctx);
    addMainRoomStove(ctx);
    addUpperFloorWalls(ctx);
    addUpperFloorOutsideDoor(ctx);
    addUpperFloorCandle(ctx);
    addUpperFloorInk(ctx);
    addUpperFloorBottleBox(ctx);
    addUpperFloorBrickedHole(ctx);
    addUpperFloorProjector(ctx);
    addUpperFloorLocker(ctx);
    addUpperFloorAccumulator(ctx);
    addUpperFloorWater(ctx);
    addRoofBarrel(ctx);
    addRoofWalls(ctx);
    addRoofMoon(ctx);
    addRoofTelescope(ctx);
}

} // namespace vesk::game
