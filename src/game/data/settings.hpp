#pragma once

#include "engine/engine.hpp"

#include <string_view>

namespace vesk::game::settings {

// Fixed at build time.
inline constexpr double W = engine::Engine::contentSize.x; // landscape content area, points
inline constexpr double H = engine::Engine::contentSize.y;
inline constexpr double framesPerSecond = engine::Engine::framesPerSecond;
// Scaled uniformly to fit the screen and centred; pillars cover the margins.
inline constexpr bool letterbox = true;
// The double-resolution twin of "a/b.png" is "a/b@2x.png", used from this screen scale on.
inline constexpr std::string_view imageSuffix = "@2x";
inline constexpr double imageSuffixScale = 1.8;
inline constexpr std::string_view lang = "ja";

} // namespace vesk::game::settings
