#pragma once

#include <string>
#include <string_view>

namespace zestwick {

class Game;

// The award pop-up of the score screen: six slots `medalwin1` to `medalwin6` inside `medalswinx`,
// and the description box `medalwindescrip` that shows the sentence of the slot last tapped.

inline constexpr int awardSlots = 6;

/// One award of the pop-up, as `medalwinshow` takes it.
struct MedalAward {
    int mnum = 0;           ///< slot 1 to 6: the caller's `medalcount` just after adding 1
    int mlevel = 0;         ///< set A: the new medal level; sets B to F: the achievement's points
    std::string mtext;      ///< award title, the slot's label
    std::string mtextshort; ///< award sentence, shown when the slot is tapped
};

/// Shows an award in slot `mnum` with medal picture `mlevel` + 1 and attaches a new tap handler
/// bound to its sentence. A slot number outside 1 to 6 changes nothing: such an award is stored by
/// its caller but shown nowhere.
void medalwinshow(Game& g, int mnum, int mlevel, std::string_view mtext, std::string_view mtextshort);
inline void medalwinshow(Game& g, const MedalAward& award) {
    medalwinshow(g, award.mnum, award.mlevel, award.mtext, award.mtextshort);
}

/// Empties the pop-up for a new word: `medalcount` = 0 and every slot hidden.
void emptyAwardPopUp(Game& g);

} // namespace zestwick
