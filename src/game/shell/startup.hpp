#pragma once

namespace vesk::game {

struct Context;

inline constexpr const char* openingScene = "scene.Opening";

// Makes every object that lives for the run, stacks them over the scene layer, makes sure the
// saved record exists, loads the sounds and hands over to the title 500 ms later.
void startUp(Context& ctx);

// The end of the loading phase, which the title runs 1000 ms after its first creation: the
// spinner stops and the loading cover fades out over 400 ms and goes.
void endLoading(Context& ctx);

} // namespace vesk::game
