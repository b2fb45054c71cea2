#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace zestwick::sdl {

// The rasteriser of the canvas's shapes: each shape is laid from parts, each a signed distance to
// its edge and a shading, and painted with smoothed edges into straight 0xAARRGGBB pixels. It needs
// no renderer; the canvas turns the pixels into images.

/// A point in the output pixels of a shape being painted.
struct PixelPoint {
    float x, y;
};

/// Signed distance in pixels from (px, py) to a rectangle from (x0, y0) to (x1, y1) with corners of
/// radius r: negative inside.
inline float roundedRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r) {
    float hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
    float qx = std::abs(px - (x0 + hw)) - hw + r, qy = std::abs(py - (y0 + hh)) - hh + r;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

/// Signed distance in pixels from p to a closed polygon (any winding, even-odd inside).
inline float polygonDistance(const std::vector<PixelPoint>& v, PixelPoint p) {
    float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        float wx = p.x - v[i].x, wy = p.y - v[i].y;
        float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-6f), 0.0f, 1.0f);
        float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        bool a = p.y >= v[i].y, b = p.y < v[j].y, c = ex * wy > ey * wx;
        if ((a && b && c) || (!a && !b && !c))
            sign = -sign;
    }
    return sign * std::sqrt(d);
}

/// A colour while a shape is painted: r, g, b, a from 0 to 255, unrounded.
using Paint = std::array<float, 4>;

/// `a` moved toward `b` by t (0..1).
inline Paint shade(const Paint& a, const Paint& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, a[3] + (b[3] - a[3]) * t};
}

/// How much of a pixel a shape covers, from the signed distance of its centre: a one-pixel ramp
/// across the edge, which is what smooths it.
inline float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

/// How a part of a shape is coloured: a colour at each corner of the box from (x0, y0) to (x1, y1),
/// blended across it; one colour, or a gradient down it, as the corners repeat.
struct Shading {
    Paint topLeft, topRight, bottomLeft, bottomRight;
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;

    Paint at(float x, float y) const {
        float u = (x - x0) / (x1 - x0), v = (y - y0) / (y1 - y0);
        return shade(shade(topLeft, topRight, u), shade(bottomLeft, bottomRight, u), v);
    }
};

/// Of a wide shape's alike columns, this many are kept in its image.
inline constexpr int repeatedColumns = 64;

/// A shape while it is prepared: its size in pixels and its parts, each laid over those before it.
struct ShapePixels {
    struct Part {
        /// Signed distance in pixels from a point to the part's edge, negative inside; never more than
        /// the true distance, so that one taken far enough from the edge settles a whole block of pixels.
        std::function<float(float x, float y)> distance;
        Shading shading;
    };
    int w = 0, h = 0;
    std::vector<Part> parts;
    /// A wide shape whose columns from `middle` on are all alike keeps only `repeatedColumns` of them
    /// in its image: those up to `middle`, that many alike, then the last ones, which stand `repeats`
    /// columns further along in the shape. The alike ones are copied side by side over the width between.
    int middle = 0, repeats = 0;

    ShapePixels(int width, int height) : w(width), h(height) {}
    void lay(std::function<float(float, float)> distance, Shading shading) {
        parts.push_back({std::move(distance), shading});
    }
    /// Where the columns from `first` to `last` (pixels, inclusive) are alike: kept once, if they are many.
    void repeatColumns(int first, int last) {
        if (last - first + 1 < 2 * repeatedColumns)
            return;
        middle = first;
        repeats = last - first + 1 - repeatedColumns;
    }
    int imageWidth() const { return w - repeats; }
    /// Paints the shape's image into `pixels` (straight 0xAARRGGBB, `pitch` pixels a row); false when it
    /// has a pixel that is not opaque.
    bool paint(std::uint32_t* pixels, int pitch) const;
};

} // namespace zestwick::sdl
