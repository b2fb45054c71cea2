#include "platform/sdl/ArtParts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zestwick::sdl {

namespace {

// Medals: picture 1 is no medal; pictures 2 to 11 are worth 1 to 10. The metal climbs bronze,
// silver and gold every three steps, then crystal for the last; within a metal each step adds a gem
// to the crown on the rim, and the upper steps add rays and then a glow, so that every level reads
// richer than the last.
struct Metal {
    Colour face, low, rim, ribbon;
};
constexpr Metal bronze{palette::bronze, palette::bronzeLow, palette::bronzeRim, palette::blue};
constexpr Metal silver{palette::silver, palette::silverLow, palette::silverRim, palette::green};
constexpr Metal gold{palette::goldMetal, palette::goldMetalLow, palette::goldRim, palette::red};
constexpr Metal crystal{palette::crystal, palette::crystalLow, palette::crystalRim, palette::violet};
struct MedalLook {
    Metal metal;
    int rays;
    int gems;
    bool glow;
};
constexpr std::array<MedalLook, 10> medalLooks{{
    {.metal = bronze, .rays = 0, .gems = 1, .glow = false},
    {.metal = bronze, .rays = 0, .gems = 2, .glow = false},
    {.metal = bronze, .rays = 8, .gems = 3, .glow = false},
    {.metal = silver, .rays = 8, .gems = 1, .glow = false},
    {.metal = silver, .rays = 10, .gems = 2, .glow = false},
    {.metal = silver, .rays = 12, .gems = 3, .glow = false},
    {.metal = gold, .rays = 12, .gems = 1, .glow = false},
    {.metal = gold, .rays = 14, .gems = 2, .glow = false},
    {.metal = gold, .rays = 16, .gems = 3, .glow = true},
    {.metal = crystal, .rays = 16, .gems = 5, .glow = true},
}};

// A faceted gem: a dark setting, the stone in the ribbon's colour and a white glint.
void drawGem(const ArtContext& c, float x, float y, float size, Colour stone) {
    c.canvas.fillCircle(x, y + 1, size * 1.2f, atAlpha(palette::night, 140), atAlpha(palette::night, 140));
    c.canvas.fillCircle(x, y, size, palette::white, palette::white);
    c.canvas.fillCircle(x, y, size * 0.78f, mix(stone, palette::white, 0.35f), mix(stone, palette::black, 0.25f));
    c.canvas.fillCircle(x - size * 0.3f, y - size * 0.3f, size * 0.25f, palette::white, palette::white);
}

/// Whether the medal is the one of its group tapped last: the one whose sentence the description shows.
bool tappedLast(const ArtContext& c) {
    if (c.object.tappedAt == 0 || c.object.parent < 0)
        return false;
    for (const auto& other : c.display.objects())
        if (other.parent == c.object.parent && other.tappedAt > c.object.tappedAt && c.display.visible(other))
            return false;
    return true;
}

} // namespace

void drawMedal(const ArtContext& c) {
    Box box = c.box;
    if (tappedLast(c))
        c.canvas.framedRoundedRect(box, 14, 3, palette::gold, palette::medalChosen, palette::panelTop);
    const auto& fields = c.object.spec->fields;
    float top = fields.empty() ? box.h : float(fields[0].rect.y);
    Box disc{box.x, box.y, box.w, top};
    // Sized so that the richest medal's rays stay inside the object.
    float radius = (std::min(disc.w, disc.h) / 2 - 2) / 1.22f;
    float cx = disc.centreX(), cy = disc.centreY();
    int value = c.object.picture - 1;
    if (value < 1 || value > int(medalLooks.size())) {
        // No medal yet: a dark disc with a dull star.
        c.canvas.fillCircle(cx, cy, radius, atAlpha(palette::night, 90), atAlpha(palette::night, 60));
        c.canvas.fillCircle(cx, cy, radius * 0.8f, atAlpha(palette::panelTop, 140), atAlpha(palette::panelTop, 140));
        c.canvas.fillStar(cx, cy, radius * 0.45f, radius * 0.2f, 5, 0, palette::dullStar);
        drawFields(c, withAlpha(palette::light, 0.7f));
        return;
    }
    const MedalLook& look = medalLooks[value - 1];
    if (look.glow)
        for (float ring : {1.32f, 1.22f})
            c.canvas.fillCircle(cx, cy, radius * ring, withAlpha(look.metal.face, 0.25f),
                                withAlpha(look.metal.face, 0.25f));
    if (look.rays)
        c.canvas.fillStar(cx, cy, radius * 1.22f, radius * 0.8f, look.rays, 0, look.metal.low);
    // Ribbon tails below the disc.
    for (float side : {-1.0f, 1.0f}) {
        SDL_FPoint inner{cx + side * radius * 0.1f, cy + radius * 0.2f}, outer{cx + side * radius * 0.75f, cy + radius * 0.2f};
        SDL_FPoint tip{cx + side * radius * 0.7f, cy + radius * 1.35f}, notch{cx + side * radius * 0.35f, cy + radius * 1.2f};
        c.canvas.fillPolygon({inner, outer, tip, notch}, look.metal.ribbon);
    }
    c.canvas.fillCircle(cx, cy + 2, radius, look.metal.rim, look.metal.rim);
    c.canvas.fillCircle(cx, cy, radius, look.metal.face, look.metal.low);
    c.canvas.fillCircle(cx, cy, radius * 0.74f, look.metal.low, look.metal.face);
    c.canvas.fillStar(cx, cy, radius * 0.5f, radius * 0.22f, 5, 0, look.metal.face);
    // The crown of gems along the top of the rim, spread evenly about its top point.
    constexpr float gemStep = pi / 5.5f;
    for (int g = 0; g < look.gems; ++g) {
        float angle = -pi / 2 + (float(g) - float(look.gems - 1) / 2) * gemStep;
        drawGem(c, cx + radius * 0.87f * std::cos(angle), cy + radius * 0.87f * std::sin(angle),
                std::max(4.0f, radius * 0.16f), look.metal.ribbon);
    }
    drawFields(c, palette::light);
}

} // namespace zestwick::sdl
