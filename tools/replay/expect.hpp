#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace vesk::replay {

// A saved document by name, decoded, or null when there is none.
using DocumentReader = std::function<nlohmann::json(const std::string& name)>;

// The value at a path into a `state`: keys and array indexes joined by dots (a negative index
// counts from the end). `[KEY=VALUE]` keeps the elements of an array whose KEY holds VALUE and
// `[=VALUE]` those that are VALUE; further filters narrow the same elements, and a key or index
// after them reads the first one. A path that starts `documents/NAME` reads that saved document
// instead of the state. Null where nothing is found.
nlohmann::json lookUp(const nlohmann::json& state, const std::string& path,
                      const DocumentReader& documents = {});

// A value as a script writes it: JSON where it reads as JSON, else the words as a string.
nlohmann::json scriptValue(const std::string& text);

// Whether the command is one of the expectations `check` knows.
bool isExpectation(const std::string& command);

// Checks one expectation; `args` is the rest of its line. Throws with what the state holds when
// the state disagrees.
//   expect PATH VALUE         the value there is VALUE, or within LOW..HIGH
//   expect-some PATH          something is there (a filter keeps at least one element)
//   expect-none PATH          nothing is
//   expect-count PATH N       a filter keeps N elements, else the list or object there holds N
void check(const nlohmann::json& state, const std::string& command, const std::string& args,
           const DocumentReader& documents = {});

} // namespace vesk::replay
