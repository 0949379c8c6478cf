#pragma once

#include "engine/geometry.hpp"

#include <algorithm>

namespace vesk::platform {

// The content area scaled uniformly to fit a screen of pixels and centred on it.
struct Letterbox
{
    double scale = 1; // pixels per content point
    double x = 0;     // the content area's top-left corner, in pixels
    double y = 0;
    double w = 0; // the content area's size, in pixels
    double h = 0;

    static Letterbox fit(double pixelWidth, double pixelHeight, engine::Point content)
    {
        Letterbox l;
        l.scale = std::max(1e-6, std::min(pixelWidth / content.x, pixelHeight / content.y));
        l.w = content.x * l.scale;
        l.h = content.y * l.scale;
        l.x = (pixelWidth - l.w) / 2;
        l.y = (pixelHeight - l.h) / 2;
        return l;
    }

    engine::Point toContent(engine::Point pixel) const
    {
        return {(pixel.x - x) / scale, (pixel.y - y) / scale};
    }
    // Content space to pixels, as an affine map.
    engine::Affine transform() const { return {scale, 0, 0, scale, x, y}; }
};

} // namespace vesk::platform
