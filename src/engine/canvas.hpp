#pragma once

#include "geometry.hpp"

#include <string>

namespace vesk::engine {

enum class TextAlign
{
    Left,
    Center,
    Right
};

struct TextStyle
{
    double fontSize = 16;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Left;
    double wrapWidth = 0; // 0: one line, as wide as it needs
    bool bold = false;
};

// A part of an image file, in the points of the picture's plain size (a sprite sheet's frame).
struct ImageRegion
{
    Rect source;       // in sheet points
    Point sheetSize{}; // the whole sheet in points
};

// How a picture is laid onto what is drawn already: over it, or added to it (light, fire).
enum class BlendMode
{
    Normal,
    Additive
};

// What the engine needs of a device to draw a frame. Coordinates are content points; the
// transform maps an object's local space to content space.
class Canvas
{
  public:
    virtual ~Canvas() = default;
    virtual void drawImage(const std::string& path, const Affine& transform, Rect local, double alpha,
                           const ImageRegion* region = nullptr) = 0;
    // A picture multiplied by `tint` and blended by `blend` (particles). A device that can't do
    // either draws the plain picture.
    virtual void drawTintedImage(const std::string& path, const Affine& transform, Rect local, double alpha,
                                 Color tint, BlendMode blend)
    {
        (void)tint;
        (void)blend;
        drawImage(path, transform, local, alpha);
    }
    virtual void fillRect(const Affine& transform, Rect local, Color color, double alpha) = 0;
    virtual void fillCircle(const Affine& transform, Point centre, double radius, Color color,
                            double alpha) = 0;
    virtual void drawText(const Affine& transform, Rect local, const TextStyle& style,
                          const std::string& text, double alpha) = 0;
    // A picture that is no file but encoded bytes in memory (one that a web page fetched). The
    // device decodes it once and keeps it under `key`, like a picture loaded by path.
    virtual void drawImageBytes(const std::string& /*key*/, const std::string& /*bytes*/,
                                const Affine& /*transform*/, Rect /*local*/, double /*alpha*/)
    {}
    // Until clearClip, nothing is drawn outside this rectangle of content space (a web view's
    // frame). The content area's own clip still applies.
    virtual void setClip(Rect /*content*/) {}
    virtual void clearClip() {}
    // An emitter's particles come between these two: a device may hold them back and draw them
    // together at the end, as long as they come out as if drawn one by one.
    virtual void beginParticles() {}
    virtual void endParticles() {}
};

// Text metrics for layout; the platform lays text out the same way when it draws.
class TextMeasurer
{
  public:
    virtual ~TextMeasurer() = default;
    virtual Point measure(const TextStyle& style, const std::string& text) = 0;
};

} // namespace vesk::engine
