#include "game/scene/views.hpp"

namespace vesk::game {

void addHouseViews(Context& ctx)
{
    addMainRoomWallA(ctx);
    addUpperFloorWalls(ctx);
    addUpperFloorOutsideDoor(ctx);
    addUpperFloorCandle(ctx);
}

} // namespace vesk::game
