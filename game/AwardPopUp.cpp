#include "game/AwardPopUp.h"

#include "app/Game.h"

namespace zestwick {

namespace {

std::string slotName(int slot) {
    return "medalwin" + std::to_string(slot);
}

} // namespace

void medalwinshow(Game& g, int mnum, int mlevel, std::string_view mtext, std::string_view mtextshort) {
    if (mnum < 1 || mnum > awardSlots)
        return;
    const std::string slot = slotName(mnum);
    g.display.setText(slot, "medaltext", mtext);
    g.display.showPicture(slot, mlevel + 1);
    g.display.show(slot);
    // A slot takes one award per word and starts each word with no handler, so this new handler,
    // bound to its own sentence, is the slot's only one.
    const std::string name = "fl_MouseClickHandlerMW" + std::to_string(mnum);
    g.display.attach(slot, TapHandler{name, [&g, sentence = std::string(mtextshort)] {
                                          g.display.setText("medalwindescrip", "descriptext", sentence);
                                          g.display.showPicture("medalwindescrip", 2);
                                      }});
}

void emptyAwardPopUp(Game& g) {
    g.state.medalcount = 0;
    for (int slot = 1; slot <= awardSlots; ++slot)
        g.display.hide(slotName(slot));
}

} // namespace zestwick
