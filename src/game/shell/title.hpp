#pragma once

namespace vesk::game {

struct Context;

// Registers the title scene `scene.Opening`.
void addTitle(Context& ctx);

} // namespace vesk::game
