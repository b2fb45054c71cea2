#include "platform/sdl/ArtParts.h"

#include <algorithm>
#include <utility>

namespace zestwick::sdl {

void drawMeterTrack(const ArtContext& c) {
    dropShadow(c, c.box, 16, 5);
    c.canvas.framedRoundedRect(c.box, 16, 2, palette::panelBorder, palette::panelTop, palette::panelBottom);
    // The round's score is named, so that it is not taken for the game total.
    drawCaption(c, 0, palette::caption);
    drawFields(c, palette::gold);
}

// A bar that slides inside its clipped track: at its range's empty end nothing shows, at its full end all.
void drawMeterBar(const ArtContext& c) {
    Box box = c.box;
    float radius = box.h / 2;
    c.canvas.framedRoundedRect(box, radius, 2, atAlpha(palette::wellRim, 120), palette::trough, palette::trough);
    auto range = c.object.spec->barRange.value_or(std::pair{0.0, 1.0});
    double span = range.second - range.first;
    float full = span != 0 ? float(std::clamp((c.object.x - range.first) / span, 0.0, 1.0)) : 1.0f;
    if (full <= 0)
        return;
    // The fill keeps to the track's rounded shape: a pill of its own once it is long enough for
    // two round ends, before that the track's round left end cut off where the fill stops.
    Box inner = box.inset(3);
    float end = inner.h / 2;
    Box fill{inner.x, inner.y, full * inner.w, inner.h};
    if (fill.w >= 2 * end) {
        c.canvas.fillRoundedRect(fill, end, palette::meterTop, palette::meterBottom);
        c.canvas.fillRoundedRect({fill.x + 8, fill.y + 4, fill.w - 16, fill.h * 0.28f}, inner.h * 0.14f,
                                 atAlpha(palette::white, 80));
        return;
    }
    c.canvas.clip(fill);
    c.canvas.fillRoundedRect(inner, end, palette::meterTop, palette::meterBottom);
    c.canvas.unclip();
}

} // namespace zestwick::sdl
