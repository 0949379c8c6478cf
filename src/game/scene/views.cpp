#include "game/scene/views.hpp"

namespace vesk::game {

void addHouseViews(Context& ctx)
{
    addMainRoomWallA(ctx);
    addMainRoomWallB(ctx);
    addWallBBox(ctx);
    addWallBSafe(ctx);
    addWallBShelf(ctx);
}

} // namespace vesk::game
