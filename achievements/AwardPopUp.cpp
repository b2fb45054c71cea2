#include "achievements/AwardPopUp.h"

#include "core/Game.h"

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
    // Every award makes a handler of its own, bound to its own sentence: a second award in one
    // slot adds its handler after the first, so a tap leaves the sentence of the award shown.
    g.display.attach(slot, g.display.newHandler("fl_MouseClickHandlerMW" + std::to_string(mnum),
                                                [&g, sentence = std::string(mtextshort)] {
                                                    g.display.setText("medalwindescrip", "descriptext", sentence);
                                                    g.display.showPicture("medalwindescrip", 2);
                                                }));
}

void emptyAwardPopUp(Game& g) {
    g.state.medalcount = 0;
    for (int slot = 1; slot <= awardSlots; ++slot)
        g.display.hide(slotName(slot));
}

} // namespace zestwick
