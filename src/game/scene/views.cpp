#include "game/scene/views.hpp"

namespace vesk::game {

void addHouseViews(Context& ctx)
{
    addMainRoomWallA(ctx);
}

} // namespace vesk::game
