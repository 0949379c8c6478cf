/*
 * Plain value types for points, rectangles, colours and affine maps, with maps combined by
 * operator* and undone by inverse().
 */
#pragma once

#include <cmath>

namespace vesk::engine {

struct Point
{
    double x = 0;
    double y = 0;
};

// Left, top, width, height in content points.
struct Rect
{
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    // All four edges count as inside, so a point on the line shared by two touching rectangles is
    // in both.
    bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

struct Color
{
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

inline double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine
{
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The right-hand map is applied first: translate(10, 0) * scale(2, 2) sends (1, 1) to (12, 2),
    // while the reverse order gives (22, 2).
    Affine operator*(const Affine& inner) const
    {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Affine inverse() const
    {
        const double det = a * d - b * c;
        // A map that flattens the plane has no inverse; the all-zero map returned here sends each
        // point to the origin.
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotateDegrees(double degrees)
    {
        const double r = degrees * M_PI / 180.0;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    }
};

} // namespace vesk::engine
