#include "game/scene/views.hpp"

namespace vesk::game {

void addHouseViews(Context& ctx)
{
    addMainRoomWallA(ctx);
    addFrontDoor(ctx);
    addChest(ctx);
    addBoardBox(ctx);
    addPictureGlass(ctx);
    addTransitionCutScenes(ctx);
    addAccumulatorCutScenes(ctx);
}

} // namespace vesk::game
