#pragma once

#include "engine/display.hpp"

#include <functional>
#include <memory>

namespace vesk::engine {
class Stage;
}

namespace vesk::game {

// A touch that begins on `object` stays with it; `fn` runs when it is released on it.
void onPress(const std::shared_ptr<engine::DisplayObject>& object, std::function<void()> fn);
// Every touch and tap on `object` ends there.
void swallowTouches(engine::DisplayObject& object);

} // namespace vesk::game
