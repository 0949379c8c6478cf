#pragma once

#include "game/context.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vesk::replay {

// What the player would see and could touch now, as one JSON object.
nlohmann::json state(game::Context& ctx, const std::vector<std::string>& opened);

} // namespace vesk::replay
