// Built only while the inventory has no got-item popup of its own, so that the views link.
#include "game/inventory/popup.hpp"

namespace vesk::game {

std::shared_ptr<engine::Group> standAloneItem(Context&, const std::string&, double, double, int)
{
    return nullptr;
}

} // namespace vesk::game
