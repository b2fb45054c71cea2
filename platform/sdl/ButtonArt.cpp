#include "platform/sdl/ArtParts.h"

#include <algorithm>

namespace zestwick::sdl {

namespace {

/// 0 at rest, 1 held down; from 1 just after the press back down to 0 over the animation's pictures.
float pressDepth(const ArtContext& c) {
    if (c.pressed)
        return 1;
    const DisplayObject& o = c.object;
    int pictures = o.spec->pictures;
    if (o.picture <= 1 || pictures < 2)
        return 0;
    if (pictures == 2)
        return 1;
    return 1.0f - float(o.picture - 2) / float(pictures - 2);
}

float cornerRadius(Box box) { return std::min(box.h * 0.3f, 22.0f); }

/// The faces a live button is drawn in: the orange of the primary buttons, the violet of the quiet ones.
struct ButtonLook {
    Colour top, bottom, edge, gloss;
    float rim = 0; // points of an orange border round the face
};

constexpr ButtonLook primaryLook{.top = palette::buttonFace, .bottom = palette::buttonFaceLow,
                                 .edge = palette::buttonEdge, .gloss = palette::buttonGloss};
constexpr ButtonLook quietLook{.top = palette::quietFace, .bottom = palette::panelTop, .edge = palette::well,
                               .gloss = atAlpha(palette::white, 22), .rim = 3};

// A button that nothing answers: flat, sunk into the page, its label dimmed. A set page's own tab
// wears it too, and so reads as the page you are on.
void drawInactive(const ArtContext& c) {
    Box box = c.box.moved(0, 3);
    box.h -= 3;
    float radius = cornerRadius(box);
    sunkenBox(c, box, radius);
    drawFields(within(c, box), withAlpha(palette::dimmedInk, 0.62f), 0, 1, false);
}

void drawLive(const ArtContext& c, const ButtonLook& look) {
    float depth = pressDepth(c);
    Box box = c.box;
    float radius = cornerRadius(box);
    float edge = 7;
    float sink = edge * 0.8f * depth;
    dropShadow(c, box, radius, 5 - 3 * depth);
    c.canvas.fillRoundedRect({box.x, box.y + sink, box.w, box.h - sink}, radius, look.edge);
    Box face{box.x, box.y + sink, box.w, box.h - edge};
    Colour top = mix(look.top, look.edge, 0.25f * depth);
    Colour bottom = mix(look.bottom, look.edge, 0.3f * depth);
    if (look.rim > 0)
        c.canvas.framedRoundedRect(face, radius, look.rim, palette::buttonFace, top, bottom);
    else
        c.canvas.fillRoundedRect(face, radius, top, bottom);
    c.canvas.fillRoundedRect({face.x + 6, face.y + 4, face.w - 12, face.h * 0.3f}, radius * 0.7f, look.gloss);
    drawFields(within(c, face), palette::white, 0, 1 - 0.04f * depth);
}

// A button with a blank label says nothing yet and is not drawn at all.
void drawButtonIn(const ArtContext& c, const ButtonLook& look) {
    if (!c.object.spec->fields.empty() && !labelled(c.object))
        return;
    if (!takesTaps(c.display, c.object))
        return drawInactive(c);
    drawLive(c, look);
}

} // namespace

void drawButton(const ArtContext& c) { drawButtonIn(c, primaryLook); }

void drawQuietButton(const ArtContext& c) { drawButtonIn(c, quietLook); }

} // namespace zestwick::sdl
