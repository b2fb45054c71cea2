/*
 * Picks the draw function for an object by using its look as an index into a constant table. A
 * compile-time check keeps the table in the enum's order, so nothing is searched. Tap areas are
 * turned away before the table is read.
 */
#include "platform/sdl/Art.h"

#include "platform/sdl/ArtParts.h"
#include "platform/sdl/Backdrop.h"

#include <iterator>

namespace zestwick::sdl {

namespace {

void drawNothing(const ArtContext&) {}

using DrawFunction = void (*)(const ArtContext&);

struct ArtEntry {
    Art art;
    DrawFunction draw;
    bool keepsAPartInPlace = false;
};

constexpr ArtEntry artTable[] = {
    {Art::None, drawPlainText},
    {Art::Backdrop, drawBackdrop},
    {Art::Tile, drawTile, true},
    {Art::Button, drawButton},
    {Art::QuietButton, drawQuietButton},
    {Art::Panel, drawPanel},
    {Art::Label, drawLabel},
    {Art::Total, drawTotal},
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
// Two swapped entries fail the loop, and an entry missing at the end fails the size test.
// PlainTile stands for the last look: one added behind it must take its place here.
constexpr bool inArtOrder() {
    for (std::size_t i = 0; i < std::size(artTable); ++i)
        if (artTable[i].art != Art(i))
            return false;
    return std::size(artTable) == std::size_t(Art::PlainTile) + 1;
}
static_assert(inArtOrder(), "the art table lists every Art once, in the order of the enum");

} // namespace

void drawArt(const ArtContext& context) {
    // Art::None maps to drawPlainText, not to drawNothing, so a tap area has to be stopped here.
    if (context.object.spec->kind == ObjectKind::TapArea)
        return drawNothing(context);
    artTable[std::size_t(context.object.spec->art)].draw(context);
}

bool keepsAPartInPlace(Art art) { return artTable[std::size_t(art)].keepsAPartInPlace; }

} // namespace zestwick::sdl
