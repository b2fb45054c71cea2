#include "game/Tiles.h"

#include <cctype>

namespace zestwick {

std::string capital(std::string_view letter) {
    std::string text(letter);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void showOnRackRow(Display& display, const LetterRack& rack) {
    for (int slot = 1; slot <= rackSlots; ++slot)
        setTile(display, rackTile(slot), capital(rack[slot]));
}

void showOnWordRow(Display& display, const LetterRack& rack) {
    for (int place = 1; place <= rackSlots; ++place)
        setTile(display, wordTile(place), capital(rack[place]));
}

} // namespace zestwick
