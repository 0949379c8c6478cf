#pragma once

#include "engine/geometry.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vesk::platform {

// Deeper pages are refused: the layout walks the tree recursively.
constexpr int maxNesting = 256;

// The page as valid UTF-8: a byte-order mark dropped, broken sequences replaced.
std::string toUtf8(const std::string& bytes);

// An upper bound on how deeply the page's elements nest, found without parsing it.
int nestingDepth(const std::string& html);

// Cuts text into what a line may break between: words, single spaces, and each Chinese or
// Japanese character on its own.
void splitWords(const char* text, const std::function<void(const char*)>& onWord,
                const std::function<void(const char*)>& onSpace);

// Text metrics when the device gives none.
engine::Point roughMeasure(double fontSize, const std::string& text);

struct PictureSize
{
    int width = 0;
    int height = 0;
};

// The size of a PNG, JPEG or GIF from its header.
std::optional<PictureSize> pictureSize(const std::string& bytes);

} // namespace vesk::platform
