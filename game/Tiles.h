#pragma once

#include "core/State.h"
#include "platform/Display.h"

#include <string>
#include <string_view>

namespace zestwick {

// The rack row (`tile1` to `tile8`) and the word row (`tile1x` to `tile8x`), which show the letters
// of a LetterRack in capitals through each tile's text field.

inline constexpr int rackSlots = 8;

inline std::string rackTile(int slot) {
    return "tile" + std::to_string(slot);
}
inline std::string wordTile(int place) {
    return "tile" + std::to_string(place) + "x";
}

/// A letter in capitals; "" stays "".
std::string capital(std::string_view letter);

/// Shows slots 1 to 8 of a rack on the rack row, or on the word row.
void showOnRackRow(Display& display, const LetterRack& rack);
void showOnWordRow(Display& display, const LetterRack& rack);

/// The slot highlights `ChooseVertical1` to `ChooseVertical8`, each fully transparent or fully shown.
inline std::string slotHighlight(int slot) {
    return "ChooseVertical" + std::to_string(slot);
}
inline void clearSlotHighlights(Display& display) {
    for (int slot = 1; slot <= rackSlots; ++slot)
        display.setTransparency(slotHighlight(slot), 0);
}

/// Sets the tile text of one tile.
inline void setTile(Display& display, const std::string& tile, std::string_view text) {
    display.setText(tile, "texx", text);
}

} // namespace zestwick
