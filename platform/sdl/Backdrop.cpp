#include "platform/sdl/Backdrop.h"

#include "platform/sdl/ArtParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace zestwick::sdl {

namespace {

constexpr int skyPeriod = 1200; // points of the sky's repeating pattern, which one loop scrolls through

Colour hue(float turn, float saturation, float value) {
    turn -= std::floor(turn);
    float h = turn * 6;
    int sector = int(h) % 6;
    float f = h - std::floor(h);
    float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    float rgbOf[6][3] = {{value, t, p}, {q, value, p}, {p, value, t}, {p, q, value}, {t, p, value}, {value, p, q}};
    return {Uint8(rgbOf[sector][0] * 255), Uint8(rgbOf[sector][1] * 255), Uint8(rgbOf[sector][2] * 255), 255};
}

// One period of the sky, `h` rows: a violet that darkens and lightens down the period, tinted a fifth
// of the way toward a rainbow hue that turns down the rows and a little across them. The hues and the
// row colours are worked out once; a pixel is then two table reads and integer sums.
void paintSky(std::uint32_t* pixels, int w, int h) {
    constexpr int hueSteps = 4096; // of a whole turn; a power of two, for the wrap
    constexpr int baseWeight = 205, hueWeight = 256 - baseWeight; // a fifth of the way toward the hue
    std::vector<std::array<int, 3>> hues(hueSteps);
    for (int t = 0; t < hueSteps; ++t) {
        Colour c = hue(float(t) / hueSteps, 0.7f, 0.95f);
        hues[t] = {c.r * hueWeight, c.g * hueWeight, c.b * hueWeight};
    }
    std::vector<int> across(w); // a tenth of a turn over the width
    for (int x = 0; x < w; ++x)
        across[x] = x * (hueSteps / 10) / w;
    for (int y = 0; y < h; ++y) {
        float u = float(y) / float(h);
        Colour base = mix(palette::skyTop, palette::skyBottom, 0.5f - 0.5f * std::cos(2 * pi * u));
        int r = base.r * baseWeight + 128, g = base.g * baseWeight + 128, b = base.b * baseWeight + 128;
        int down = int(std::int64_t(y) * hueSteps / h);
        std::uint32_t* row = pixels + std::size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            const auto& tint = hues[(down + across[x]) & (hueSteps - 1)];
            row[x] = 0xff000000u | unsigned((r + tint[0]) >> 8) << 16 | unsigned((g + tint[1]) >> 8) << 8 |
                     unsigned((b + tint[2]) >> 8);
        }
    }
}

struct Star {
    float x, y, offset; // points from the top left; the offset staggers its twinkle over the loop
};
constexpr std::array<Star, 14> stars{{{40, 60, 0.1f},    {130, 120, 0.5f},  {480, 70, 0.3f},   {300, 30, 0.8f},
                                      {510, 250, 0.6f},  {25, 430, 0.2f},   {505, 470, 0.9f},  {60, 700, 0.4f},
                                      {470, 640, 0.7f},  {270, 950, 0.15f}, {150, 800, 0.55f}, {400, 820, 0.35f},
                                      {520, 900, 0.85f}, {20, 900, 0.65f}}};

} // namespace

void drawBackdrop(const ArtContext& c) {
    const float phase = float(c.object.picture - 1) / float(std::max(c.object.spec->pictures, 1));
    const Box sky = c.box;
    // The sky image holds one period, a pixel a point whatever the output scale: a slow gradient loses
    // nothing by being stretched. The part in view scrolls down through it, drawn in two pieces where
    // it wraps.
    const int w = int(std::lround(sky.w)), h = int(std::lround(sky.h));
    const int scroll = int(std::lround((1 - phase) * float(skyPeriod))) % skyPeriod;
    const std::string key = "sky" + std::to_string(w);
    int first = std::min(h, skyPeriod - scroll);
    c.canvas.painted(key, w, skyPeriod, paintSky, {0, scroll, w, first}, {sky.x, sky.y, sky.w, float(first)});
    for (int done = first; done < h; done += std::min(h - done, skyPeriod))
        c.canvas.painted(key, w, skyPeriod, paintSky, {0, 0, w, std::min(h - done, skyPeriod)},
                         {sky.x, sky.y + float(done), sky.w, float(std::min(h - done, skyPeriod))});

    for (const auto& star : stars) {
        float twinkle = 0.5f + 0.5f * std::sin(2 * pi * (phase * 2 + star.offset));
        // A quarter point of size apart, so that a few prepared stars serve the whole loop.
        float size = std::round((3 + 4 * twinkle) * 4) / 4;
        Canvas::Fade twinkling(c.canvas, 0.25f + 0.6f * twinkle);
        c.canvas.fillStar(sky.x + star.x, sky.y + star.y, size, size * 0.3f, 4, 0, palette::white);
    }
}

} // namespace zestwick::sdl
