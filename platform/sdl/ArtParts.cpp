#include "platform/sdl/ArtParts.h"

#include <algorithm>

namespace zestwick::sdl {

Colour fieldColour(const TextFieldSpec& field, Colour fallback) {
    return field.style.colour ? rgb(field.style.colour, fallback.a) : fallback;
}

Box fieldBox(const ArtContext& c, const TextFieldSpec& field) {
    if (field.rect.w <= 0 || field.rect.h <= 0)
        return c.box;
    return {c.box.x + field.rect.x, c.box.y + field.rect.y, float(field.rect.w), float(field.rect.h)};
}

void drawFields(const ArtContext& c, Colour colour, float dy, float scale, bool shadow) {
    const auto& fields = c.object.spec->fields;
    for (std::size_t i = 0; i < fields.size() && i < c.object.texts.size(); ++i) {
        Box box = fieldBox(c, fields[i]).moved(0, dy);
        bool wrap = box.h >= 2.5f * fields[i].style.size;
        c.canvas.text(c.object.texts[i], box, fields[i].style, fieldColour(fields[i], colour), wrap, scale, shadow);
    }
}

// Only the strip that shows below the object is drawn: blending a whole hidden shadow is costly.
void dropShadow(const ArtContext& c, Box box, float radius, float depth) {
    float h = std::min(box.h, 2 * radius + depth);
    c.canvas.fillRoundedRect({box.x, box.bottom() - h + depth, box.w, h}, radius, palette::shadow);
}

} // namespace zestwick::sdl
