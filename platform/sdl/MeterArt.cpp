#include "platform/sdl/ArtParts.h"

#include <algorithm>
#include <utility>

namespace zestwick::sdl {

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

} // namespace zestwick::sdl
