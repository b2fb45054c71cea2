#pragma once

#include "platform/sdl/Art.h"

#include <optional>
#include <string>
#include <vector>

namespace zestwick::sdl {

// What the art families share, and the draw functions of each family, one file a family, that the
// art table of Art.cpp maps the looks to.

// One palette for the whole game: a deep violet night, warm ivory tiles, coral buttons, gold accents.
// Every look takes its colours from here, translucent ones through `atAlpha`.
namespace palette {
constexpr Colour night = rgb(0x0a0618);
constexpr Colour shadow = atAlpha(night, 110);
constexpr Colour black = rgb(0x000000);
constexpr Colour white = rgb(0xffffff);
constexpr Colour skyTop = rgb(0x1c1442);
constexpr Colour skyBottom = rgb(0x40205f);
constexpr Colour tileFace = rgb(0xfff8e8);
constexpr Colour tileFaceLow = rgb(0xf5dfb2);
constexpr Colour tileEdge = rgb(0xc4935a);
constexpr Colour tileInk = rgb(0x4a2a12);
constexpr Colour valueInk = rgb(0x8a5a2b);
// White labels stand at 3.4:1 against the lightest point of the face (its top under the gloss), 4:1
// at the top of the gradient and 5.7:1 at its foot.
constexpr Colour buttonFace = rgb(0xd4581a);
constexpr Colour buttonFaceLow = rgb(0xb83c12);
constexpr Colour buttonEdge = rgb(0x852a0c);
constexpr Colour buttonGloss = atAlpha(white, 30);
constexpr Colour quietFace = rgb(0x3a2f85);
constexpr Colour panelBorder = rgb(0x6a5bc4);
constexpr Colour panelTop = rgb(0x2b2263);
constexpr Colour panelBottom = rgb(0x1d1748);
// The well that quiet buttons stand on and that sunken boxes are filled with, and their rim.
constexpr Colour well = rgb(0x150f38);
constexpr Colour wellRim = rgb(0x8f7cff);
constexpr Colour dimmedInk = rgb(0xd9d2ff);
constexpr Colour parchmentTop = rgb(0xfff8e8);
constexpr Colour parchmentBottom = rgb(0xf2dfb8);
constexpr Colour parchmentInk = rgb(0x3b2716);
constexpr Colour light = rgb(0xf6f2ff);
constexpr Colour gold = rgb(0xffd35c);
constexpr Colour goldLow = rgb(0xe99b2e);
constexpr Colour goldEdge = rgb(0xa8661a);
constexpr Colour paleGold = rgb(0xfff1b8);
constexpr Colour alarm = rgb(0xf0465a);
constexpr Colour alarmLow = rgb(0xbf2040);
constexpr Colour meterTop = rgb(0x86f5a4);
constexpr Colour meterBottom = rgb(0x22a862);
constexpr Colour trough = rgb(0x110c2a, 230);
constexpr Colour wallTop = rgb(0x7558e6);
constexpr Colour wallBottom = rgb(0x4730a6);
constexpr Colour wallEdge = rgb(0xa996ff);
constexpr Colour caption = rgb(0xb9aef0);
// Medals: the four metals, each with its shade and rim, the ribbons they hang from, the frame of the
// medal tapped last and the dull star of a medal not won.
constexpr Colour bronze = rgb(0xe0964f), bronzeLow = rgb(0x9a5424), bronzeRim = rgb(0x6e3814);
constexpr Colour silver = rgb(0xf4f6fb), silverLow = rgb(0xa3aab9), silverRim = rgb(0x6b7282);
constexpr Colour goldMetal = rgb(0xffe27a), goldMetalLow = rgb(0xe0a12c), goldRim = rgb(0x9a6412);
constexpr Colour crystal = rgb(0xd9fbff), crystalLow = rgb(0x62b8e8), crystalRim = rgb(0x2f6fa8);
constexpr Colour blue = rgb(0x3d7be0), green = rgb(0x2bb673), red = rgb(0xe0394f), violet = rgb(0x9b4de0);
constexpr Colour medalChosen = rgb(0x41358f);
constexpr Colour dullStar = rgb(0x4a4283);
} // namespace palette

/// The same object drawn into another box, at the same scale.
inline ArtContext within(const ArtContext& c, Box box) { return {c.canvas, c.display, c.object, box, c.scale}; }
Colour fieldColour(const TextFieldSpec& field, Colour fallback);
Box fieldBox(const ArtContext& c, const TextFieldSpec& field);
/// Every text field of the object but its captions; a field tall enough for several lines wraps.
void drawFields(const ArtContext& c, Colour colour, float dy = 0, float scale = 1, bool shadow = true);
/// The same with other texts in the object's fields, such as those it showed before.
void drawTexts(const ArtContext& c, const std::vector<std::string>& texts, Colour colour, float dy = 0,
               float scale = 1, bool shadow = true);
/// The object's caption field `nth` (from 0), on one line in its own place; its box, or none.
std::optional<Box> drawCaption(const ArtContext& c, std::size_t nth, Colour colour, bool shadow = false);
/// Whether any text field of the object shows something.
bool labelled(const DisplayObject& object);
/// Whether a tap on the object would run a handler: one attached to it or to an object it sits in.
bool takesTaps(const Display& display, const DisplayObject& object);
/// A soft shadow under the box, `depth` points down.
void dropShadow(const ArtContext& c, Box box, float radius, float depth = 4);
/// A flat box sunk into the page, as an inactive button or a quiet note wears it.
void sunkenBox(const ArtContext& c, Box box, float radius);

void drawTile(const ArtContext& c);          // TileArt.cpp
void drawPlainTile(const ArtContext& c);     // TileArt.cpp
void drawLetterValues(const ArtContext& c);  // TileArt.cpp
void drawSlotMarker(const ArtContext& c);    // TileArt.cpp
void drawSlotHighlight(const ArtContext& c); // TileArt.cpp
void drawButton(const ArtContext& c);        // ButtonArt.cpp
void drawQuietButton(const ArtContext& c);   // ButtonArt.cpp
void drawPanel(const ArtContext& c);         // PanelArt.cpp
void drawHelpPanel(const ArtContext& c);     // PanelArt.cpp
void drawDescriptionBox(const ArtContext& c); // PanelArt.cpp
void drawMessage(const ArtContext& c);       // PanelArt.cpp
void drawEmptyNote(const ArtContext& c);     // PanelArt.cpp
void drawInvitation(const ArtContext& c);    // PanelArt.cpp
void drawLabel(const ArtContext& c);         // LabelArt.cpp
void drawTotal(const ArtContext& c);         // LabelArt.cpp
void drawTitle(const ArtContext& c);         // LabelArt.cpp
void drawBadge(const ArtContext& c);         // LabelArt.cpp
void drawPlainText(const ArtContext& c);     // LabelArt.cpp
void drawMedal(const ArtContext& c);         // MedalArt.cpp
void drawMeterTrack(const ArtContext& c);    // MeterArt.cpp
void drawMeterBar(const ArtContext& c);      // MeterArt.cpp
void drawWallTiles(const ArtContext& c);     // WallArt.cpp

} // namespace zestwick::sdl
