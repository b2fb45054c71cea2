#include "platform/sdl/ArtParts.h"

#include <algorithm>
#include <cmath>

namespace zestwick::sdl {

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
    drawCaption(c, 0, palette::white, true);
    drawCaption(c, 1, palette::parchmentInk);
    c.canvas.fillRect({box.x + 24, box.y + 56, box.w - 48, 2}, atAlpha(palette::tileEdge, 160),
                      atAlpha(palette::tileEdge, 160));
    drawFields(c, palette::parchmentInk, 14, 1, false);
}

void drawDescriptionBox(const ArtContext& c) {
    if (c.object.picture <= 1)
        return;
    dropShadow(c, c.box, 14, 5);
    c.canvas.framedRoundedRect(c.box, 14, 3, palette::tileEdge, palette::parchmentTop, palette::parchmentBottom);
    drawFields(within(c, c.box.inset(10)), palette::parchmentInk, 0, 1, false);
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
    Canvas::Fade faded(c.canvas, std::clamp(fade, 0.0f, 1.0f));
    Box box = c.box;
    Box body{box.centreX() - box.w * pop / 2 + shake, box.centreY() - box.h * pop / 2, box.w * pop, box.h * pop};
    dropShadow(c, body, body.h / 2, 6);
    c.canvas.framedRoundedRect(body, body.h / 2, 3, palette::white, palette::alarm, palette::alarmLow);
    drawFields(within(c, body), palette::white, 0, pop);
}

namespace {

bool isNote(const DisplayObject& object) {
    return object.spec->art == Art::EmptyNote || object.spec->art == Art::Invitation;
}

/// Whether any other object inside the object's outer object shows, notes aside.
bool siblingShows(const ArtContext& c) {
    for (const auto& other : c.display.objects())
        if (other.parent == c.object.parent && !isNote(other) && c.display.visible(other))
            return true;
    return false;
}

void drawQuietly(const ArtContext& c) { drawFields(c, withAlpha(palette::caption, 0.9f), 0, 1, false); }

} // namespace

void drawEmptyNote(const ArtContext& c) {
    if (c.object.parent >= 0 && !siblingShows(c))
        drawQuietly(c);
}

void drawInvitation(const ArtContext& c) {
    if (c.object.parent < 0 || !siblingShows(c))
        return;
    sunkenBox(c, c.box, 14);
    drawQuietly(c);
}

} // namespace zestwick::sdl
