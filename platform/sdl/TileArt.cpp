#include "platform/sdl/ArtParts.h"

#include "platform/Motion.h"

#include <algorithm>
#include <string>

namespace zestwick::sdl {

namespace {

/// A letter tile: an empty slot for "", else an ivory tile with the letter and, when asked, its value
/// small in the lower right corner.
void drawLetterTile(const ArtContext& c, const std::vector<std::string>& texts, bool withValue) {
    const std::string& letter = texts.empty() ? std::string() : texts[0];
    Box box = c.box;
    float radius = std::min(box.w, box.h) * 0.17f;
    if (letter.empty()) {
        c.canvas.fillRoundedRect(box, radius, atAlpha(palette::white, 30));
        c.canvas.fillRoundedRect(box.inset(3), radius - 2, atAlpha(palette::night, 60));
        return;
    }
    float edge = std::max(4.0f, box.h * 0.08f);
    Colour top = palette::tileFace, bottom = palette::tileFaceLow;
    if (c.pressed) {
        // Held down: pressed into the table, its edge almost gone and its face a shade darker.
        float sink = edge * 0.7f;
        box = {box.x, box.y + sink, box.w, box.h - sink};
        edge -= sink;
        top = mix(top, palette::tileEdge, 0.15f);
        bottom = mix(bottom, palette::tileEdge, 0.2f);
    } else {
        dropShadow(c, box, radius);
    }
    c.canvas.fillRoundedRect(box, radius, palette::tileEdge);
    Box face{box.x, box.y, box.w, box.h - edge};
    c.canvas.fillRoundedRect(face, radius, top, bottom);
    c.canvas.fillRoundedRect({face.x + 4, face.y + 3, face.w - 8, face.h * 0.22f}, radius * 0.6f,
                             atAlpha(palette::white, 120));
    int value = withValue && letter.size() == 1 ? c.display.letterValue(letter[0]) : 0;
    if (value <= 0)
        return drawTexts(within(c, face), texts, palette::tileInk, 0, 1, false);
    // The letter moves up a little to leave the corner to its value.
    drawTexts(within(c, face), texts, palette::tileInk, -face.h * 0.07f, 1, false);
    float size = std::max(9.0f, face.h * 0.19f);
    Box corner{face.x + 3, face.bottom() - size - 3, face.w - 7, size + 2};
    c.canvas.text(std::to_string(value), corner, {.size = int(size / c.scale + 0.5f), .align = Align::Right, .bold = true},
                  palette::valueInk, false, c.scale, false);
}

/// What the tile shows on this frame: while its letter leaves, the letter it had.
const std::vector<std::string>& shownTexts(const ArtContext& c) {
    const Movement* movement = movementOf(c.display, c.object);
    return movement && movement->path == Path::Out ? c.object.formerTexts : c.object.texts;
}

} // namespace

// While a tile moves, its slot stays where it is and only the letter moves.
void drawTile(const ArtContext& c) {
    static const std::vector<std::string> emptySlot{""};
    if (c.part == Part::Staying)
        return drawLetterTile(c, emptySlot, true);
    const std::vector<std::string>& texts = shownTexts(c);
    if (c.part == Part::Moving && (texts.empty() || texts[0].empty()))
        return;
    drawLetterTile(c, texts, true);
}

void drawPlainTile(const ArtContext& c) { drawLetterTile(c, c.object.texts, false); }

// Every letter with its value, as small tiles in two rows of thirteen.
void drawLetterValues(const ArtContext& c) {
    constexpr int perRow = 13;
    Box box = c.box;
    float gap = 4;
    float w = (box.w - gap * (perRow - 1)) / perRow;
    float h = (box.h - gap) / 2;
    for (int k = 0; k < 26; ++k) {
        char letter = char('A' + k);
        Box tile{box.x + float(k % perRow) * (w + gap), box.y + float(k / perRow) * (h + gap), w, h};
        c.canvas.fillRoundedRect(tile.moved(0, 2), 6, palette::tileEdge);
        c.canvas.fillRoundedRect(tile, 6, palette::tileFace, palette::tileFaceLow);
        c.canvas.text(std::string(1, letter), {tile.x, tile.y + 1, tile.w, tile.h * 0.58f},
                      {.size = 17, .bold = true}, palette::tileInk, false, 1, false);
        c.canvas.text(std::to_string(c.display.letterValue(letter)), {tile.x + 1, tile.y + tile.h * 0.56f, tile.w - 2, tile.h * 0.4f},
                      {.size = 11, .bold = true}, palette::valueInk, false, 1, false);
    }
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
        c.canvas.fillCircle(box.centreX(), box.centreY(), 4, atAlpha(palette::white, 90), atAlpha(palette::white, 60));
    }
}

void drawSlotHighlight(const ArtContext& c) {
    c.canvas.fillRoundedRect(c.box, 14, withAlpha(palette::gold, 0.75f));
    c.canvas.fillRoundedRect(c.box.inset(3), 12, atAlpha(palette::paleGold, 90), atAlpha(palette::gold, 60));
}

} // namespace zestwick::sdl
