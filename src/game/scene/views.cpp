#include "game/scene/views.hpp"

namespace vesk::game {

void addHouseViews(Context& ctx)
{
    addMainRoomWallA(ctx);
    addMainRoomWallB(ctx);
    addWallBBox(ctx);
    addWallBSafe(ctx);
    addWallBShelf(ctx);
    addMainRoomWallC(ctx);
    addMainRoomWallCFloor(ctx);
    addMainRoomWater(ctx);
    addMainRoomWallD(ctx);
    addMainRoomRadio(ctx);
    addMainRoomStove(ctx);
}

} // namespace vesk::game
