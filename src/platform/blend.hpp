#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;
struct SDL_Rect;
struct SDL_FPoint;

namespace vesk::platform {

// The part of a picture's row that isn't wholly transparent: pixels first to end - 1.
struct RowSpan
{
    int first = 0, end = 0;
};

// Each row's part that isn't wholly transparent, of an ARGB8888 picture.
std::vector<RowSpan> visibleRows(const SDL_Surface& picture);

// Whether blendModulated and blendTurned draw this picture into this target: an ARGB8888 picture
// into an ARGB8888 or XRGB8888 surface that needs no locking.
bool blendsInto(const SDL_Surface& picture, const SDL_Surface& target);
// Whether blendTurned takes these corners: none far off the screen or not a number.
bool turnedWithinReach(const SDL_Surface& picture, const SDL_FPoint (&corners)[4]);

// Blends an ARGB8888 picture, its colour and alpha multiplied by `mod` (0 to 255 each), into an
// ARGB8888 or XRGB8888 surface at (x, y), within `clip`: over what is there, or added to it. The
// pixels come out exactly as the software renderer's copy of the same picture would leave them,
// several times faster; given the picture's `visibleRows`, it passes over the rest. False, drawing
// nothing, when either surface isn't of those formats.
bool blendModulated(const SDL_Surface& picture, SDL_Surface& target, int x, int y, const SDL_Rect& clip,
                    std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, bool added = false,
                    const RowSpan* visible = nullptr);

// Blends the same way a picture turned and scaled onto the quadrilateral of `corners`, in pixels
// (where the picture's top left, top right, bottom right and bottom left corners land): each pixel
// whose centre lies inside takes the picture's nearest texel. The pixels come out as the software
// renderer fills the quad's two triangles, or within a unit of them. False, drawing nothing, for
// formats it doesn't know and for corners far off the screen.
bool blendTurned(const SDL_Surface& picture, SDL_Surface& target, const SDL_FPoint (&corners)[4],
                 const SDL_Rect& clip, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                 bool added = false);

} // namespace vesk::platform
