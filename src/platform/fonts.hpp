#pragma once

#include "engine/canvas.hpp"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace vesk::platform {

// Start-up can't go on; `what()` is one sentence for the player.
class StartError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

struct FontFile
{
    std::string path;
    int index = 0; // the face inside a collection
};

// The system font for Chinese and Japanese text, through fontconfig; none when none is installed.
std::optional<FontFile> findChineseFont();

// Text laid out at one pixel size: what both drawing and measuring use.
struct TextLines
{
    std::vector<std::string> lines;
    std::vector<int> widths; // pixels
    int lineHeight = 0;      // pixels
    int pixelSize = 0;
    bool bold = false;
    int width() const;
    int height() const { return lineHeight * static_cast<int>(lines.size()); }
};

// The system font opened at the sizes asked for, and the line layout of text in it.
class Fonts
{
  public:
    // Throws StartError when there is no font for Chinese text.
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Bold is drawn by a handle of its own, so that regular text keeps its glyph cache.
    _TTF_Font* font(int pixelSize, bool bold = false);
    static int pixelSize(double fontSize, double scale);
    // Lays text out in the font at fontSize x scale pixels, wrapping at wrapWidth x scale.
    const TextLines& layout(const engine::TextStyle& style, const std::string& text, double scale);

  private:
    struct Closer
    {
        void operator()(_TTF_Font* f) const;
    };
    FontFile file_;
    std::map<std::pair<int, bool>, std::unique_ptr<_TTF_Font, Closer>> fonts_;
    std::map<std::tuple<int, int, bool, std::string>, TextLines> layouts_;
};

// Measures in content points exactly as the canvas lays the text out at the current scale.
class FontMeasurer : public engine::TextMeasurer
{
  public:
    FontMeasurer(Fonts& fonts, const double& scale) : fonts_(fonts), scale_(scale) {}
    engine::Point measure(const engine::TextStyle& style, const std::string& text) override;

  private:
    Fonts& fonts_;
    const double& scale_;
};

} // namespace vesk::platform
