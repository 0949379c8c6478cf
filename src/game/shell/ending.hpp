#pragma once

namespace vesk::game {

struct Context;

// Registers the ending scene `scene.vesk.ending`.
void addEnding(Context& ctx);

} // namespace vesk::game
