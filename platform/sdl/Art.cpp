#include "platform/sdl/Art.h"

#include "platform/sdl/ArtParts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zestwick::sdl {

namespace {

Colour hue(float turn, float saturation, float value, Uint8 alpha) {
    turn -= std::floor(turn);
    float h = turn * 6;
    int sector = int(h) % 6;
    float f = h - std::floor(h);
    float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    float rgbOf[6][3] = {{value, t, p}, {q, value, p}, {p, value, t}, {p, q, value}, {t, p, value}, {value, p, q}};
    return {Uint8(rgbOf[sector][0] * 255), Uint8(rgbOf[sector][1] * 255), Uint8(rgbOf[sector][2] * 255), alpha};
}

// The looping background: a night sky with rainbow bands drifting down it and twinkling stars. The
// sky is one tall image, painted once, of which each picture shows a window a little further on.
constexpr int skyPeriod = 1200; // pixels of the sky's repeating pattern

void paintSky(std::uint32_t* pixels, int w, int h) {
    for (int y = 0; y < h; ++y) {
        float u = float(y % skyPeriod) / skyPeriod;
        Colour base = mix(palette::skyTop, palette::skyBottom, 0.5f - 0.5f * std::cos(2 * pi * u));
        for (int x = 0; x < w; ++x) {
            Colour c = mix(base, hue(u + 0.1f * float(x) / float(w), 0.7f, 0.95f, 255), 0.2f);
            pixels[y * w + x] = 0xff000000u | unsigned(c.r) << 16 | unsigned(c.g) << 8 | c.b;
        }
    }
}

} // namespace

void drawBackdrop(const ArtContext& c) {
    const float phase = float(c.object.picture - 1) / float(std::max(c.object.spec->pictures, 1));
    Box sky = c.box;
    int w = int(sky.w), h = int(sky.h);
    int scroll = int(std::lround((1 - phase) * skyPeriod)) % skyPeriod;
    c.canvas.painted("sky", w, h + skyPeriod, paintSky, {0, scroll, w, h}, sky);
    constexpr std::array<std::array<float, 3>, 14> stars{{{40, 60, 0.1f},   {130, 120, 0.5f}, {480, 70, 0.3f},
                                                          {300, 30, 0.8f},  {510, 250, 0.6f}, {25, 430, 0.2f},
                                                          {505, 470, 0.9f}, {60, 700, 0.4f},  {470, 640, 0.7f},
                                                          {270, 950, 0.15f}, {150, 800, 0.55f}, {400, 820, 0.35f},
                                                          {520, 900, 0.85f}, {20, 900, 0.65f}}};
    for (const auto& [x, y, offset] : stars) {
        float twinkle = 0.5f + 0.5f * std::sin(2 * pi * (phase * 2 + offset));
        float size = 3 + 4 * twinkle;
        c.canvas.fillStar(sky.x + x, sky.y + y, size, size * 0.3f, 4, 0, withAlpha(palette::white, 0.25f + 0.6f * twinkle));
    }
}

namespace {

void drawNothing(const ArtContext&) {}

using DrawFunction = void (*)(const ArtContext&);

struct ArtEntry {
    Art art;
    DrawFunction draw;
};

constexpr ArtEntry artTable[] = {
    {Art::None, drawPlainText},
    {Art::Backdrop, drawBackdrop},
    {Art::Tile, drawTile},
    {Art::Button, drawButton},
    {Art::QuietButton, drawQuietButton},
    {Art::Panel, drawPanel},
    {Art::Label, drawLabel},
    {Art::Title, drawTitle},
    {Art::SlotMarker, drawSlotMarker},
    {Art::SlotHighlight, drawSlotHighlight},
    {Art::Medal, drawMedal},
    {Art::MeterTrack, drawMeterTrack},
    {Art::MeterBar, drawMeterBar},
    {Art::Badge, drawBadge},
    {Art::Message, drawMessage},
    {Art::DescriptionBox, drawDescriptionBox},
    {Art::HelpPanel, drawHelpPanel},
    {Art::WallTile, drawWallTiles},
    {Art::LetterValues, drawLetterValues},
    {Art::EmptyNote, drawEmptyNote},
    {Art::Invitation, drawInvitation},
    {Art::PlainTile, drawPlainTile},
};
constexpr bool inArtOrder() {
    for (std::size_t i = 0; i < std::size(artTable); ++i)
        if (artTable[i].art != Art(i))
            return false;
    return std::size(artTable) == std::size_t(Art::PlainTile) + 1;
}
static_assert(inArtOrder(), "the art table lists every Art once, in the order of the enum");

} // namespace

void drawArt(const ArtContext& context) {
    if (context.object.spec->kind == ObjectKind::TapArea)
        return drawNothing(context);
    artTable[std::size_t(context.object.spec->art)].draw(context);
}

} // namespace zestwick::sdl
