#include "platform/sdl/Art.h"

#include "platform/sdl/Backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zestwick::sdl {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// One palette for the whole game: a deep violet night, warm ivory tiles, coral buttons, gold accents.
namespace palette {
constexpr Colour shadow = rgb(0x0a0618, 110);
constexpr Colour tileFace = rgb(0xfff8e8);
constexpr Colour tileFaceLow = rgb(0xf5dfb2);
constexpr Colour tileEdge = rgb(0xc4935a);
constexpr Colour tileInk = rgb(0x4a2a12);
constexpr Colour buttonFace = rgb(0xff9d4d);
constexpr Colour buttonFaceLow = rgb(0xf0622e);
constexpr Colour buttonEdge = rgb(0xa83c1c);
constexpr Colour panelBorder = rgb(0x6a5bc4);
constexpr Colour panelTop = rgb(0x2b2263);
constexpr Colour panelBottom = rgb(0x1d1748);
constexpr Colour parchmentTop = rgb(0xfff8e8);
constexpr Colour parchmentBottom = rgb(0xf2dfb8);
constexpr Colour parchmentInk = rgb(0x3b2716);
constexpr Colour light = rgb(0xf6f2ff);
constexpr Colour gold = rgb(0xffd35c);
constexpr Colour goldLow = rgb(0xe99b2e);
constexpr Colour goldEdge = rgb(0xa8661a);
constexpr Colour alarm = rgb(0xf0465a);
constexpr Colour alarmLow = rgb(0xbf2040);
constexpr Colour meterTop = rgb(0x86f5a4);
constexpr Colour meterBottom = rgb(0x22a862);
constexpr Colour trough = rgb(0x110c2a, 230);
constexpr Colour wallTop = rgb(0x7558e6);
constexpr Colour wallBottom = rgb(0x4730a6);
constexpr Colour wallEdge = rgb(0xa996ff);
constexpr Colour white = rgb(0xffffff);
} // namespace palette

Colour fieldColour(const TextFieldSpec& field, Colour fallback) {
    return field.style.colour ? rgb(field.style.colour, fallback.a) : fallback;
}

Box fieldBox(const ArtContext& c, const TextFieldSpec& field) {
    if (field.rect.w <= 0 || field.rect.h <= 0)
        return c.box;
    return {c.box.x + field.rect.x, c.box.y + field.rect.y, float(field.rect.w), float(field.rect.h)};
}

/// Every text field of the object; a field tall enough for several lines wraps.
void drawFields(const ArtContext& c, Colour colour, float dy = 0, float scale = 1, bool shadow = true) {
    const auto& fields = c.object.spec->fields;
    for (std::size_t i = 0; i < fields.size() && i < c.object.texts.size(); ++i) {
        Box box = fieldBox(c, fields[i]).moved(0, dy);
        bool wrap = box.h >= 2.5f * fields[i].style.size;
        c.canvas.text(c.object.texts[i], box, fields[i].style, fieldColour(fields[i], colour), wrap, scale, shadow);
    }
}

/// 0 at rest; from 1 just after the press back down to 0 over the animation's pictures.
float pressDepth(const DisplayObject& o) {
    int pictures = o.spec->pictures;
    if (o.picture <= 1 || pictures < 2)
        return 0;
    return 1.0f - float(o.picture - 2) / float(pictures - 1);
}

// Only the strip that shows below the object is drawn: blending a whole hidden shadow is costly.
void dropShadow(const ArtContext& c, Box box, float radius, float depth = 4) {
    float h = std::min(box.h, 2 * radius + depth);
    c.canvas.fillRoundedRect({box.x, box.bottom() - h + depth, box.w, h}, radius, palette::shadow);
}

void drawTile(const ArtContext& c) {
    const std::string& letter = c.object.texts.empty() ? std::string() : c.object.texts[0];
    Box box = c.box;
    float radius = std::min(box.w, box.h) * 0.17f;
    if (letter.empty()) {
        c.canvas.fillRoundedRect(box, radius, rgb(0xffffff, 30));
        c.canvas.fillRoundedRect(box.inset(3), radius - 2, rgb(0x0a0618, 60));
        return;
    }
    float edge = std::max(4.0f, box.h * 0.08f);
    dropShadow(c, box, radius);
    c.canvas.fillRoundedRect(box, radius, palette::tileEdge);
    Box face{box.x, box.y, box.w, box.h - edge};
    c.canvas.fillRoundedRect(face, radius, palette::tileFace, palette::tileFaceLow);
    c.canvas.fillRoundedRect({face.x + 4, face.y + 3, face.w - 8, face.h * 0.22f}, radius * 0.6f, rgb(0xffffff, 120));
    drawFields({c.canvas, c.display, c.object, face}, palette::tileInk, 0, 1, false);
}

void drawButton(const ArtContext& c) {
    float depth = pressDepth(c.object);
    Box box = c.box;
    float radius = std::min(box.h * 0.3f, 22.0f);
    float edge = 7;
    float sink = edge * 0.8f * depth;
    dropShadow(c, box, radius, 5 - 3 * depth);
    c.canvas.fillRoundedRect({box.x, box.y + sink, box.w, box.h - sink}, radius, palette::buttonEdge);
    Box face{box.x, box.y + sink, box.w, box.h - edge};
    Colour top = mix(palette::buttonFace, palette::buttonEdge, 0.25f * depth);
    Colour bottom = mix(palette::buttonFaceLow, palette::buttonEdge, 0.3f * depth);
    c.canvas.fillRoundedRect(face, radius, top, bottom);
    c.canvas.fillRoundedRect({face.x + 6, face.y + 4, face.w - 12, face.h * 0.3f}, radius * 0.7f, rgb(0xffffff, 60));
    drawFields({c.canvas, c.display, c.object, face}, palette::white, 0, 1 - 0.04f * depth);
}

void drawPanel(const ArtContext& c) {
    dropShadow(c, c.box, 20, 6);
    c.canvas.framedRoundedRect(c.box, 20, 2, palette::panelBorder, palette::panelTop, palette::panelBottom);
    drawFields(c, palette::light);
}

void drawHelpPanel(const ArtContext& c) {
    Box box = c.box;
    dropShadow(c, box, 22, 8);
    c.canvas.framedRoundedRect(box, 22, 4, palette::tileEdge, palette::parchmentTop, palette::parchmentBottom);
    c.canvas.fillCircle(box.x + 42, box.y + 32, 17, palette::buttonFace, palette::buttonFaceLow);
    c.canvas.text("?", {box.x + 25, box.y + 15, 34, 34}, {.size = 22, .bold = true}, palette::white);
    c.canvas.text("How to play", {box.x + 70, box.y + 12, box.w - 96, 40}, {.size = 24, .align = Align::Left, .bold = true},
                  palette::parchmentInk, false, 1, false);
    c.canvas.fillRect({box.x + 24, box.y + 56, box.w - 48, 2}, rgb(0xc4935a, 160), rgb(0xc4935a, 160));
    drawFields(c, palette::parchmentInk, 14, 1, false);
}

void drawLabel(const ArtContext& c) {
    bool total = c.object.spec->kind == ObjectKind::Animated;
    float scale = 1;
    Colour colour = palette::light;
    if (total) {
        // The total display swells and glows gold while its animation runs.
        float t = c.object.picture > 1 ? float(c.object.picture - 1) / float(c.object.spec->pictures - 1) : 0;
        float swell = std::sin(pi * t);
        scale = 1 + 0.25f * swell;
        colour = mix(palette::light, palette::gold, swell * 1.5f);
        c.canvas.framedRoundedRect(c.box, c.box.h / 2, 2, withAlpha(palette::gold, 0.5f + 0.5f * swell),
                                   rgb(0x2b2263, 245), rgb(0x1d1748, 250));
    }
    drawFields(c, colour, 0, scale);
}

void drawTitle(const ArtContext& c) {
    Box box = c.box;
    float tail = 18;
    Colour tailColour = palette::goldEdge;
    float midY = box.centreY();
    c.canvas.fillTriangle({box.x, box.y + 12}, {box.x + tail + 10, midY}, {box.x, box.bottom() - 2}, tailColour);
    c.canvas.fillTriangle({box.right(), box.y + 12}, {box.right() - tail - 10, midY}, {box.right(), box.bottom() - 2},
                          tailColour);
    Box ribbon{box.x + tail, box.y, box.w - 2 * tail, box.h - 6};
    dropShadow(c, ribbon, 14, 5);
    c.canvas.framedRoundedRect(ribbon, 14, 3, palette::goldEdge, palette::gold, palette::goldLow);
    c.canvas.fillRoundedRect({ribbon.x + 8, ribbon.y + 5, ribbon.w - 16, ribbon.h * 0.28f}, 8, rgb(0xffffff, 70));
    // A long title shrinks to fit; the side margin keeps it clear of the ribbon's rounded ends.
    Box inside{ribbon.x + 16, ribbon.y + 6, ribbon.w - 32, ribbon.h - 12};
    drawFields({c.canvas, c.display, c.object, inside}, palette::tileInk, 0, 1, false);
}

void drawSlotMarker(const ArtContext& c) {
    Box box = c.box;
    if (c.object.picture >= 2) {
        c.canvas.fillCircle(box.centreX(), box.centreY(), box.w * 0.7f, withAlpha(palette::gold, 0.2f),
                            withAlpha(palette::gold, 0.3f));
        c.canvas.fillTriangle({box.centreX(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()},
                              palette::goldEdge);
        c.canvas.fillTriangle({box.centreX(), box.y + 4}, {box.right() - 4, box.bottom() - 3},
                              {box.x + 4, box.bottom() - 3}, palette::gold);
    } else {
        c.canvas.fillCircle(box.centreX(), box.centreY(), 4, rgb(0xffffff, 90), rgb(0xffffff, 60));
    }
}

void drawSlotHighlight(const ArtContext& c) {
    c.canvas.fillRoundedRect(c.box, 14, withAlpha(palette::gold, 0.75f));
    c.canvas.fillRoundedRect(c.box.inset(3), 12, rgb(0xfff1b8, 90), rgb(0xffd35c, 60));
}

// Medals: picture 1 is no medal; pictures 2 to 11 are worth 1 to 10. The metal climbs bronze,
// silver, gold, crystal every three steps; within a metal each step adds a gem to the crown on the
// rim, and the upper steps add rays and then a glow, so that every level reads richer than the last.
struct MedalLook {
    Colour metal, metalLow, rim, ribbon;
    int rays;
    int gems;
    bool glow;
};
constexpr Colour bronze = rgb(0xe0964f), bronzeLow = rgb(0x9a5424), bronzeRim = rgb(0x6e3814);
constexpr Colour silver = rgb(0xf4f6fb), silverLow = rgb(0xa3aab9), silverRim = rgb(0x6b7282);
constexpr Colour goldMetal = rgb(0xffe27a), goldMetalLow = rgb(0xe0a12c), goldRim = rgb(0x9a6412);
constexpr Colour crystal = rgb(0xd9fbff), crystalLow = rgb(0x62b8e8), crystalRim = rgb(0x2f6fa8);
constexpr Colour blue = rgb(0x3d7be0), green = rgb(0x2bb673), red = rgb(0xe0394f), violet = rgb(0x9b4de0);
constexpr std::array<MedalLook, 10> medalLooks{{
    {.metal = bronze, .metalLow = bronzeLow, .rim = bronzeRim, .ribbon = blue, .rays = 0, .gems = 1, .glow = false},
    {.metal = bronze, .metalLow = bronzeLow, .rim = bronzeRim, .ribbon = blue, .rays = 0, .gems = 2, .glow = false},
    {.metal = bronze, .metalLow = bronzeLow, .rim = bronzeRim, .ribbon = blue, .rays = 8, .gems = 3, .glow = false},
    {.metal = silver, .metalLow = silverLow, .rim = silverRim, .ribbon = green, .rays = 8, .gems = 1, .glow = false},
    {.metal = silver, .metalLow = silverLow, .rim = silverRim, .ribbon = green, .rays = 10, .gems = 2, .glow = false},
    {.metal = silver, .metalLow = silverLow, .rim = silverRim, .ribbon = green, .rays = 12, .gems = 3, .glow = false},
    {.metal = goldMetal, .metalLow = goldMetalLow, .rim = goldRim, .ribbon = red, .rays = 12, .gems = 1, .glow = false},
    {.metal = goldMetal, .metalLow = goldMetalLow, .rim = goldRim, .ribbon = red, .rays = 14, .gems = 2, .glow = false},
    {.metal = goldMetal, .metalLow = goldMetalLow, .rim = goldRim, .ribbon = red, .rays = 16, .gems = 3, .glow = true},
    {.metal = crystal, .metalLow = crystalLow, .rim = crystalRim, .ribbon = violet, .rays = 16, .gems = 5, .glow = true},
}};

// A faceted gem: a dark setting, the stone in the ribbon's colour and a white glint.
void drawGem(const ArtContext& c, float x, float y, float size, Colour stone) {
    c.canvas.fillCircle(x, y + 1, size * 1.2f, rgb(0x0a0618, 140), rgb(0x0a0618, 140));
    c.canvas.fillCircle(x, y, size, palette::white, palette::white);
    c.canvas.fillCircle(x, y, size * 0.78f, mix(stone, palette::white, 0.35f), mix(stone, rgb(0x000000), 0.25f));
    c.canvas.fillCircle(x - size * 0.3f, y - size * 0.3f, size * 0.25f, palette::white, palette::white);
}

void drawMedal(const ArtContext& c) {
    Box box = c.box;
    const auto& fields = c.object.spec->fields;
    float top = fields.empty() ? box.h : float(fields[0].rect.y);
    Box disc{box.x, box.y, box.w, top};
    // Sized so that the richest medal's rays stay inside the object.
    float radius = (std::min(disc.w, disc.h) / 2 - 2) / 1.22f;
    float cx = disc.centreX(), cy = disc.centreY();
    int value = c.object.picture - 1;
    if (value < 1 || value > int(medalLooks.size())) {
        // Opaque star: a translucent one shows where its triangles overlap.
        c.canvas.fillCircle(cx, cy, radius, rgb(0x0a0618, 90), rgb(0x0a0618, 60));
        c.canvas.fillCircle(cx, cy, radius * 0.8f, rgb(0x2b2263, 140), rgb(0x2b2263, 140));
        c.canvas.fillStar(cx, cy, radius * 0.45f, radius * 0.2f, 5, 0, rgb(0x4a4283));
        drawFields(c, withAlpha(palette::light, 0.7f));
        return;
    }
    const MedalLook& look = medalLooks[value - 1];
    if (look.glow)
        for (float ring : {1.32f, 1.22f})
            c.canvas.fillCircle(cx, cy, radius * ring, withAlpha(look.metal, 0.25f), withAlpha(look.metal, 0.25f));
    if (look.rays)
        c.canvas.fillStar(cx, cy, radius * 1.22f, radius * 0.8f, look.rays, 0, look.metalLow);
    // Ribbon tails below the disc.
    for (float side : {-1.0f, 1.0f}) {
        SDL_FPoint inner{cx + side * radius * 0.1f, cy + radius * 0.2f}, outer{cx + side * radius * 0.75f, cy + radius * 0.2f};
        SDL_FPoint tip{cx + side * radius * 0.7f, cy + radius * 1.35f}, notch{cx + side * radius * 0.35f, cy + radius * 1.2f};
        c.canvas.fillPolygon({inner, outer, tip, notch}, look.ribbon);
    }
    c.canvas.fillCircle(cx, cy + 2, radius, look.rim, look.rim);
    c.canvas.fillCircle(cx, cy, radius, look.metal, look.metalLow);
    c.canvas.fillCircle(cx, cy, radius * 0.74f, look.metalLow, look.metal);
    c.canvas.fillStar(cx, cy, radius * 0.5f, radius * 0.22f, 5, 0, look.metal);
    // The crown of gems along the top of the rim, spread evenly about its top point.
    constexpr float gemStep = pi / 5.5f;
    for (int g = 0; g < look.gems; ++g) {
        float angle = -pi / 2 + (float(g) - float(look.gems - 1) / 2) * gemStep;
        drawGem(c, cx + radius * 0.87f * std::cos(angle), cy + radius * 0.87f * std::sin(angle),
                std::max(4.0f, radius * 0.16f), look.ribbon);
    }
    drawFields(c, palette::light);
}

void drawMeterTrack(const ArtContext& c) {
    dropShadow(c, c.box, 16, 5);
    c.canvas.framedRoundedRect(c.box, 16, 2, palette::panelBorder, palette::panelTop, palette::panelBottom);
    drawFields(c, palette::gold);
}

// A bar that slides inside its clipped track: at its range's empty end nothing shows, at its full end all.
void drawMeterBar(const ArtContext& c) {
    Box box = c.box;
    float radius = box.h / 2;
    c.canvas.framedRoundedRect(box, radius, 2, rgb(0x8f7cff, 120), palette::trough, palette::trough);
    auto range = c.object.spec->barRange.value_or(std::pair{0.0, 1.0});
    double span = range.second - range.first;
    float full = span != 0 ? float(std::clamp((c.object.x - range.first) / span, 0.0, 1.0)) : 1.0f;
    if (full <= 0)
        return;
    Box inner = box.inset(3);
    c.canvas.clip(inner);
    Box bar = inner.moved((full - 1) * inner.w, 0);
    c.canvas.fillRoundedRect(bar, inner.h / 2, palette::meterTop, palette::meterBottom);
    c.canvas.fillRoundedRect({bar.x + 6, bar.y + 3, bar.w - 12, bar.h * 0.3f}, inner.h * 0.15f, rgb(0xffffff, 80));
    c.canvas.unclip();
}

void drawBadge(const ArtContext& c) {
    Box box = c.box;
    dropShadow(c, box, box.h / 2, 5);
    c.canvas.framedRoundedRect(box, box.h / 2, 3, palette::gold, palette::alarm, palette::alarmLow);
    for (float x : {box.x + box.h / 2, box.right() - box.h / 2})
        c.canvas.fillStar(x, box.centreY(), box.h * 0.32f, box.h * 0.14f, 5, 0, palette::gold);
    drawFields({c.canvas, c.display, c.object, {box.x + box.h, box.y, box.w - 2 * box.h, box.h}}, palette::white);
}

// A rejected word: the message pops up, shakes, stays a moment and fades out, ending at rest.
void drawMessage(const ArtContext& c) {
    int pictures = c.object.spec->pictures;
    if (c.object.picture <= 1 || pictures < 2)
        return;
    int k = c.object.picture - 2;
    int last = pictures - 2;
    float pop = k < 3 ? 0.55f + 0.2f * float(k) : k < 5 ? 1.15f - 0.07f * float(k - 3) : 1.0f;
    float shake = k < 14 ? 9 * std::sin(float(k) * 2.3f) * (1 - float(k) / 14) : 0;
    float fade = k > last - 8 ? float(last - k) / 8 : 1;
    float opacity = c.canvas.opacity;
    c.canvas.opacity = opacity * std::clamp(fade, 0.0f, 1.0f);
    Box box = c.box;
    Box body{box.centreX() - box.w * pop / 2 + shake, box.centreY() - box.h * pop / 2, box.w * pop, box.h * pop};
    dropShadow(c, body, body.h / 2, 6);
    c.canvas.framedRoundedRect(body, body.h / 2, 3, palette::white, palette::alarm, palette::alarmLow);
    drawFields({c.canvas, c.display, c.object, body}, palette::white, 0, pop);
    c.canvas.opacity = opacity;
}

void drawDescriptionBox(const ArtContext& c) {
    if (c.object.picture <= 1)
        return;
    dropShadow(c, c.box, 14, 5);
    c.canvas.framedRoundedRect(c.box, 14, 3, palette::tileEdge, palette::parchmentTop, palette::parchmentBottom);
    drawFields({c.canvas, c.display, c.object, c.box.inset(10)}, palette::parchmentInk, 0, 1, false);
}

// A wall tile group covers the letters of its outer wall that lie in it, one after the other and
// each from the top down, so that picture 1 covers none and the last picture covers them all.
void drawWallTiles(const ArtContext& c) {
    if (c.object.parent < 0)
        return;
    const DisplayObject& wall = c.display.objects()[c.object.parent];
    Box wallBox = boxOf(c.display.absoluteRect(wall));
    std::vector<Box> letters;
    for (const auto& field : wall.spec->fields) {
        Box letter{wallBox.x + field.rect.x, wallBox.y + field.rect.y, float(field.rect.w), float(field.rect.h)};
        float mx = letter.centreX(), my = letter.centreY();
        if (mx >= c.box.x && mx < c.box.right() && my >= c.box.y && my < c.box.bottom())
            letters.push_back(letter);
    }
    int pictures = c.object.spec->pictures;
    float covered = pictures > 1 ? float(c.object.picture - 1) / float(pictures - 1) * float(letters.size()) : 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        float part = std::clamp(covered - float(i), 0.0f, 1.0f);
        if (part <= 0)
            break;
        Box tile = letters[i].inset(2);
        Box cover{tile.x, tile.y, tile.w, tile.h * part};
        c.canvas.framedRoundedRect(cover, 10, 2, palette::wallEdge, palette::wallTop, palette::wallBottom);
        if (part >= 1)
            c.canvas.text("?", tile, {.size = 44, .bold = true}, rgb(0xffffff, 150));
    }
}

void drawPlainText(const ArtContext& c) { drawFields(c, palette::light); }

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
};
constexpr bool inArtOrder() {
    for (std::size_t i = 0; i < std::size(artTable); ++i)
        if (artTable[i].art != Art(i))
            return false;
    return std::size(artTable) == std::size_t(Art::WallTile) + 1;
}
static_assert(inArtOrder(), "the art table lists every Art once, in the order of the enum");

} // namespace

void drawArt(const ArtContext& context) {
    if (context.object.spec->kind == ObjectKind::TapArea)
        return drawNothing(context);
    artTable[std::size_t(context.object.spec->art)].draw(context);
}

} // namespace zestwick::sdl
