#pragma once

#include "engine/geometry.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vesk::platform {

// Deeper pages are refused: the layout walks the tree recursively.
constexpr int maxNesting = 256;
// Layout runs on the game's thread, in one go: past these a page is shown only in part.
constexpr std::size_t maxLaidOutBytes = std::size_t{64} * 1024;
constexpr int maxElements = 600;
constexpr std::size_t maxWords = 2000;

// The page as valid UTF-8: a byte-order mark dropped, broken sequences replaced.
std::string toUtf8(const std::string& bytes);

struct PageShape
{
    int depth = 0;       // an upper bound on how deeply the elements nest
    std::size_t cut = 0; // where the element that is one too many begins, or the size
};

// Found without parsing the page.
PageShape pageShape(const std::string& html, int elementLimit = maxElements);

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
