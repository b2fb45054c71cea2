/*
 * Places and draws an object's texts, and gives the looks their common shadow and sunken box. A
 * field's place follows from the object's box and scale, its colour from its style or the look's
 * fallback. Captions are left out of the general pass and drawn singly on request.
 */
#include "platform/sdl/ArtParts.h"

#include <algorithm>

namespace zestwick::sdl {

// A style colour of 0 counts as unset; a set one still takes the fallback's alpha, so it dims with
// the look.
Colour fieldColour(const TextFieldSpec& field, Colour fallback) {
    return field.style.colour ? rgb(field.style.colour, fallback.a) : fallback;
}

Box fieldBox(const ArtContext& c, const TextFieldSpec& field) {
    // A field without a size fills the object's box. Otherwise, with the box at x 100 and scale 2,
    // a field at x 10 starts at 120.
    if (field.rect.w <= 0 || field.rect.h <= 0)
        return c.box;
    return {c.box.x + field.rect.x * c.scale, c.box.y + field.rect.y * c.scale, field.rect.w * c.scale,
            field.rect.h * c.scale};
}

void drawFields(const ArtContext& c, Colour colour, float dy, float scale, bool shadow) {
    drawTexts(c, c.object.texts, colour, dy, scale, shadow);
}

void drawTexts(const ArtContext& c, const std::vector<std::string>& texts, Colour colour, float dy, float scale,
               bool shadow) {
    const auto& fields = c.object.spec->fields;
    for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) {
        if (fields[i].caption)
            continue;
        Box box = fieldBox(c, fields[i]).moved(0, dy);
        // At text size 20, wrapping is allowed from a box height of 50.
        bool wrap = box.h >= 2.5f * fields[i].style.size;
        c.canvas.text(texts[i], box, fields[i].style, fieldColour(fields[i], colour), wrap, scale * c.scale, shadow);
    }
}

std::optional<Box> drawCaption(const ArtContext& c, std::size_t nth, Colour colour, bool shadow) {
    const auto& fields = c.object.spec->fields;
    for (std::size_t i = 0; i < fields.size() && i < c.object.texts.size(); ++i) {
        // Only captions count nth down: given 1, the first takes it to 0 and the second is drawn.
        if (!fields[i].caption || nth-- > 0)
            continue;
        Box box = fieldBox(c, fields[i]);
        c.canvas.text(c.object.texts[i], box, fields[i].style, fieldColour(fields[i], colour), false, c.scale, shadow);
        return box;
    }
    return std::nullopt;
}

bool labelled(const DisplayObject& object) {
    return std::any_of(object.texts.begin(), object.texts.end(), [](const std::string& t) { return !t.empty(); });
}

bool takesTaps(const Display& display, const DisplayObject& object) {
    for (const DisplayObject& o : display.chain(object))
        if (!o.handlers.empty())
            return true;
    return false;
}

// Only the strip that shows below the object is drawn: blending a whole hidden shadow is costly.
void dropShadow(const ArtContext& c, Box box, float radius, float depth) {
    // Height 60, radius 10 and depth 4 give a strip 24 high, from 20 above the box's bottom edge
    // to 4 below it.
    float h = std::min(box.h, 2 * radius + depth);
    c.canvas.fillRoundedRect({box.x, box.bottom() - h + depth, box.w, h}, radius, palette::shadow);
}

// Opaque, so that no sparkle of the sky shows through as a mark beside its text.
void sunkenBox(const ArtContext& c, Box box, float radius) {
    c.canvas.framedRoundedRect(box, radius, 2, atAlpha(palette::wellRim, 110), palette::well, palette::well);
}

} // namespace zestwick::sdl
