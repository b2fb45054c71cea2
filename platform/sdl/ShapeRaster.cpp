#include "platform/sdl/ShapeRaster.h"

namespace zestwick::sdl {

namespace {

/// Shapes are painted in square blocks of pixels, a band of blocks at a time: a block whose centre
/// lies far enough inside or outside a part is settled by that one distance, so only the blocks
/// along the edges are worked out pixel by pixel.
constexpr int blockSize = 8;

} // namespace

bool ShapePixels::paint(std::uint32_t* pixels, int pitch) const {
    const int w = imageWidth();
    std::vector<std::array<float, 4>> band(std::size_t(w) * blockSize); // r, g, b, a, premultiplied, 0..1
    // Blocks stop where the kept columns jump over the repeated ones, so that each lies in one piece.
    const int jumpAt = repeats > 0 ? middle + repeatedColumns : w;
    bool opaque = true;
    for (int top = 0; top < h; top += blockSize) {
        const int rows = std::min(blockSize, h - top);
        std::fill(band.begin(), band.end(), std::array<float, 4>{});
        for (const Part& part : parts) {
            const Shading& shading = part.shading;
            // Most shadings change only down the shape: their colour is worked out once a row.
            const bool across = shading.topLeft != shading.topRight || shading.bottomLeft != shading.bottomRight;
            for (int left = 0; left < w;) {
                const int columns = std::min(blockSize, (left < jumpAt ? jumpAt : w) - left);
                const float shift = left < jumpAt ? 0.0f : float(repeats); // from image columns to the shape's
                const int next = left + columns;
                // From the block's centre to its farthest pixel centre, and the half pixel of the ramp.
                float halfW = float(columns - 1) / 2, halfH = float(rows - 1) / 2;
                float reach = std::sqrt(halfW * halfW + halfH * halfH) + 0.5f + 1e-3f;
                float d = part.distance(shift + float(left) + float(columns) / 2, float(top) + float(rows) / 2);
                if (d >= reach) {
                    left = next;
                    continue;
                }
                const bool inside = d <= -reach;
                for (int y = 0; y < rows; ++y) {
                    const float py = float(top + y) + 0.5f;
                    auto toUnit = [](const Paint& c) { return Paint{c[0] / 255, c[1] / 255, c[2] / 255, c[3] / 255}; };
                    const Paint rowInk = toUnit(shading.at(0.5f, py));
                    auto* dst = &band[std::size_t(y) * w];
                    if (inside && !across && rowInk[3] >= 1) {
                        std::fill(dst + left, dst + left + columns, std::array<float, 4>{rowInk[0], rowInk[1], rowInk[2], 1});
                        continue;
                    }
                    for (int x = left; x < left + columns; ++x) {
                        const float px = shift + float(x) + 0.5f;
                        const float cover = inside ? 1 : coverage(part.distance(px, py));
                        if (cover <= 0)
                            continue;
                        const Paint c = across ? toUnit(shading.at(px, py)) : rowInk;
                        const float a = c[3] * cover;
                        auto& under = dst[x];
                        under = {c[0] * a + under[0] * (1 - a), c[1] * a + under[1] * (1 - a),
                                 c[2] * a + under[2] * (1 - a), a + under[3] * (1 - a)};
                    }
                }
                left = next;
            }
        }
        for (int y = 0; y < rows; ++y) {
            std::uint32_t* row = pixels + std::size_t(top + y) * pitch;
            const auto* from = &band[std::size_t(y) * w];
            for (int x = 0; x < w; ++x) {
                const auto& c = from[x];
                unsigned a = unsigned(std::clamp(c[3], 0.0f, 1.0f) * 255 + 0.5f);
                opaque = opaque && a == 255;
                if (a == 0) {
                    row[x] = 0;
                    continue;
                }
                const float toStraight = c[3] >= 1 ? 255.0f : 255 / c[3];
                auto channel = [&](float v) { return unsigned(std::clamp(v * toStraight, 0.0f, 255.0f) + 0.5f); };
                row[x] = a << 24 | channel(c[0]) << 16 | channel(c[1]) << 8 | channel(c[2]);
            }
        }
    }
    return opaque;
}

} // namespace zestwick::sdl
