#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vesk::platform {

// Breaks text into lines no wider than `maxWidth` (0: break only at newlines). Chinese and
// Japanese may break between any two characters, except before closing punctuation; other
// scripts break at spaces, and a word wider than the line is cut where it must be.
std::vector<std::string> wrapText(const std::string& text, double maxWidth,
                                  const std::function<double(const std::string&)>& width);

} // namespace vesk::platform
