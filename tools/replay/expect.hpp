#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vesk::replay {

// The value at a path into a `state`: keys and array indexes joined by dots (a negative index
// counts from the end), where `[KEY=VALUE]` picks the first element of an array whose KEY holds
// VALUE and `[=VALUE]` the first that is VALUE. Null where nothing is found.
nlohmann::json lookUp(const nlohmann::json& state, const std::string& path);

// A value as a script writes it: JSON where it reads as JSON, else the word as a string.
nlohmann::json scriptValue(const std::string& text);

// Throws with both values when the state disagrees.
void expect(const nlohmann::json& state, const std::string& path, const std::string& value);

} // namespace vesk::replay
