// The rasteriser of the canvas's shapes, with no renderer: what a shape covers, how its smoothed
// edge blends, and that a wide shape keeping its alike columns once paints the same pixels.
#ifdef ZESTWICK_HAS_WINDOW

#include "platform/sdl/ShapeRaster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace zestwick::sdl;

namespace {

constexpr Paint red{255, 0, 0, 255};

// Puts one paint in all four places, so the colour does not vary over the shape and a test can
// expect exact pixel values.
Shading flat(const Paint& p) { return {p, p, p, p}; }

// The buffer is sized by imageWidth(), which repeatColumns() can make smaller than the shape, and
// the same width serves as the row stride. `opaque` receives the result of paint() when given.
std::vector<std::uint32_t> painted(const ShapePixels& shape, bool* opaque = nullptr) {
    std::vector<std::uint32_t> pixels(std::size_t(shape.imageWidth()) * std::size_t(shape.h));
    bool all = shape.paint(pixels.data(), shape.imageWidth());
    if (opaque)
        *opaque = all;
    return pixels;
}

// Alpha is the top byte: opaque red, 0xffff0000, gives 255.
std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

} // namespace

TEST(ShapeRaster, ARectangleCoversItsPixelsWholeAndNothingElse) {
    ShapePixels shape(20, 10);
    shape.lay([](float x, float y) { return roundedRectDistance(x, y, 4, 2, 16, 8, 0); }, flat(red));
    bool opaque = true;
    auto pixels = painted(shape, &opaque);
    EXPECT_FALSE(opaque) << "the pixels around the rectangle are left clear";
    EXPECT_EQ(pixels[5 * 20 + 10], 0xffff0000u) << "inside";
    EXPECT_EQ(pixels[0], 0u) << "outside";
    // Pixel 3 spans x from 3 to 4 and pixel 4 from 4 to 5, so an edge at exactly 4 leaves neither
    // partly covered.
    EXPECT_EQ(pixels[5 * 20 + 3], 0u) << "just outside its left edge, which lies on a pixel boundary";
    EXPECT_EQ(pixels[5 * 20 + 4], 0xffff0000u) << "just inside it";
}

TEST(ShapeRaster, AnEdgeThroughAPixelBlendsItByTheShareItCovers) {
    ShapePixels shape(10, 4);
    // The left edge at x = 2.5 cuts pixel 2 through its middle.
    shape.lay([](float x, float y) { return roundedRectDistance(x, y, 2.5f, 0, 10, 4, 0); }, flat(red));
    auto pixels = painted(shape);
    EXPECT_EQ(pixels[1 * 10 + 1], 0u);
    // Half of 255 is 127.5, so the tolerance of 1 accepts either rounding.
    EXPECT_NEAR(double(alphaOf(pixels[1 * 10 + 2])), 128, 1);
    EXPECT_EQ(pixels[1 * 10 + 2] & 0xffffffu, 0xff0000u) << "the colour stays straight, not darkened";
    EXPECT_EQ(alphaOf(pixels[1 * 10 + 3]), 255u);
}

TEST(ShapeRaster, APolygonIsInsideByItsCornersAndALaterPartLiesOverAnEarlierOne) {
    ShapePixels shape(16, 16);
    // The long edge is the line x + y = 16: pixel (2, 2) lies inside it and pixel (14, 14) beyond
    // it.
    const std::vector<PixelPoint> triangle{{0, 0}, {16, 0}, {0, 16}};
    shape.lay([](float x, float y) { return roundedRectDistance(x, y, 0, 0, 16, 16, 0); }, flat({0, 0, 255, 255}));
    shape.lay([&](float x, float y) { return polygonDistance(triangle, {x, y}); }, flat(red));
    bool opaque = false;
    auto pixels = painted(shape, &opaque);
    EXPECT_TRUE(opaque);
    EXPECT_EQ(pixels[2 * 16 + 2], 0xffff0000u) << "under the triangle";
    EXPECT_EQ(pixels[14 * 16 + 14], 0xff0000ffu) << "past its long edge, the square below";
}

TEST(ShapeRaster, AWideShapeKeepingItsAlikeColumnsOncePaintsTheSamePixels) {
    auto lay = [](ShapePixels& shape) {
        shape.lay([](float x, float y) { return roundedRectDistance(x, y, 1, 1, 399, 11, 5); },
                  {red, red, {0, 0, 255, 255}, {0, 0, 255, 255}, 0, 1, 1, 11});
    };
    ShapePixels whole(400, 12), kept(400, 12);
    lay(whole);
    lay(kept);
    // The round corners, of radius 5 on edges at 1 and 399, end at 6 and 394, so columns 8 to 391
    // lie clear of both.
    kept.repeatColumns(8, 391);
    // If no column were dropped, the comparison below would prove nothing about repeating.
    ASSERT_LT(kept.imageWidth(), whole.imageWidth());
    auto all = painted(whole), some = painted(kept);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < kept.imageWidth(); ++x) {
            // Image columns up to the end of the kept middle stand for themselves; later ones lie
            // `repeats` columns further right in the whole shape.
            int shapeX = x < kept.middle + repeatedColumns ? x : x + kept.repeats;
            ASSERT_EQ(some[std::size_t(y * kept.imageWidth() + x)], all[std::size_t(y * 400 + shapeX)])
                << "at " << x << "," << y;
        }
}

#endif
