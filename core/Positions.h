#pragma once

#include "platform/DisplayLayout.h"

#include <array>
#include <string_view>

namespace zestwick::positions {

// The positions of the screen sequence by name, and the only place that gives their numbers: the
// screens as stretches, in the order the sequence plays them, and inside them every position that
// an action, a jump, a layout or a movement needs. A screen's first and last positions are named
// by its stretch (`wordScreen.first`); the static_asserts below hold the order.

inline constexpr int first = 1;
inline constexpr int last = 258;

// The screens.
inline constexpr Stretch bootScreen{1, 2};              // 1 does nothing; 2 gives the state its start values
inline constexpr Stretch startScreen{3, 4};             // holds at 3 on "Press to start"
inline constexpr Stretch titleIntroScreen{5, 69};       // 5 begins the intro mode
inline constexpr Stretch loadingScreen{70, 128};        // 70 shows "Loading dictionary"; plays through once a launch
inline constexpr Stretch mainMenuScreen{129, 159};      // the entrance plays; holds at 159
inline constexpr Stretch newGameScreen{160, 178};       // 160 clears the tiles
inline constexpr Stretch roundHeaderScreen{179, 217};   // every round starts at 179
inline constexpr Stretch letterChoiceScreen{218, 220};  // 218 sets the round up; 220 passes a kept letter
inline constexpr Stretch wordScreen{221, 224};          // holds at 221
inline constexpr Stretch scoreScreen{225, 236};         // 225 tallies the word; holds at 236 for "Continue"
inline constexpr Stretch roundHandoverScreen{237, 249}; // 237 hands the rack over; 249 jumps to the round header
inline constexpr Stretch endOfGameScreen{250, 250};
inline constexpr Stretch achievementDetailScreen{251, 251};
inline constexpr Stretch achievementSetScreen{252, 257}; // one page a set, A to F
inline constexpr Stretch mysteryWallScreen{258, 258};

/// A screen by the name the game's design gives it.
struct Screen {
    std::string_view name;
    Stretch positions;
};

inline constexpr std::array<Screen, 15> screens{{
    {"BootScreen", bootScreen},
    {"StartScreen", startScreen},
    {"TitleIntroScreen", titleIntroScreen},
    {"LoadingScreen", loadingScreen},
    {"MainMenuScreen", mainMenuScreen},
    {"NewGameScreen", newGameScreen},
    {"RoundHeaderScreen", roundHeaderScreen},
    {"LetterChoiceScreen", letterChoiceScreen},
    {"WordScreen", wordScreen},
    {"ScoreScreen", scoreScreen},
    {"RoundHandoverScreen", roundHandoverScreen},
    {"EndOfGameScreen", endOfGameScreen},
    {"AchievementDetailScreen", achievementDetailScreen},
    {"AchievementSetScreen", achievementSetScreen},
    {"MysteryWallScreen", mysteryWallScreen},
}};

/// The positions from the first of one stretch to the last of a later one.
constexpr Stretch through(Stretch from, Stretch to) { return {from.first, to.last}; }

// The title intro: each reveal moves the next title letter onto the word row (title letter 1 to 8
// in order); each checkpoint holds while a pause is asked for, and an activation then resumes at
// its resume position. The last checkpoint ends the intro mode.
inline constexpr std::array<int, 8> introReveals{6, 16, 26, 35, 42, 49, 55, 61};
struct IntroCheckpoint {
    int position;
    int resume;
};
inline constexpr std::array<IntroCheckpoint, 8> introCheckpoints{{
    {9, 12}, {17, 20}, {27, 30}, {36, 40}, {43, 46}, {50, 53}, {56, 59}, {62, loadingScreen.first},
}};
inline constexpr int lastIntroCheckpoint = introCheckpoints.back().position;

// The loading screen: the word lists, with the records loaded between them.
inline constexpr int achievementValueLoad = 72; // the 72 stored achievement values
inline constexpr int medalSetUp = 74;           // the threshold tables, the medal levels and the record words
/// The position that fills the word list of `initial` ('a' to 'z'): 71 for A, 73 for B, then 75 to
/// 98 for C to Z, around the two record loads.
constexpr int wordListLoad(char initial) {
    return initial == 'a' ? 71 : initial == 'b' ? 73 : 75 + (initial - 'c');
}
inline constexpr int wordTotal = 99; // "Word total = " and the count of entries

// The main menu: the four buttons come in over the entrance. Every "Main menu" button jumps to the
// entrance's last position, which plays into the menu's hold.
inline constexpr Stretch menuEntrance{129, 158};

// The letter choice.
inline constexpr int letterChoice = 219; // waits at the next empty slot, or hands the rack to the word screen

// The word screen.
inline constexpr int wordScreenStop = 222; // holds, should the sequence ever play on past the word screen's hold

// The score screen.
inline constexpr int countUpPass = 226;  // one pass of the count-up, 49 times over
inline constexpr int countUpCheck = 227; // back to the next pass until the last
inline constexpr int countUpEnd = 228;   // "Continue" is shown
/// The award pass of sets B to F, one set a position; its first position adds the round score to the
/// total before set B.
inline constexpr Stretch awardPass{229, 233};
inline constexpr int continueWiring = 234; // "Continue" takes taps

// The hand-over.
inline constexpr int clearDrawnFlags = 248; // J, Q, X and Z may be drawn again next round

/// The page of set number 1 (A) to 6 (F).
constexpr int setPage(int setNumber) { return achievementSetScreen.first + setNumber - 1; }

static_assert([] {
    if (screens.front().positions.first != first || screens.back().positions.last != last)
        return false;
    for (std::size_t k = 0; k < screens.size(); ++k)
        if (screens[k].positions.last < screens[k].positions.first ||
            (k > 0 && screens[k].positions.first != screens[k - 1].positions.last + 1))
            return false;
    return true;
}(), "the screens follow one another from the first position to the last, without a gap");

static_assert([] {
    int before = titleIntroScreen.first;
    for (std::size_t k = 0; k < introReveals.size(); ++k) {
        if (introReveals[k] <= before || introCheckpoints[k].position <= introReveals[k] ||
            introCheckpoints[k].resume <= introCheckpoints[k].position)
            return false;
        before = introCheckpoints[k].position;
    }
    return lastIntroCheckpoint < titleIntroScreen.last && introCheckpoints.back().resume == loadingScreen.first;
}(), "each reveal comes after the checkpoint before it and before its own, and each resume after its checkpoint");

static_assert(loadingScreen.first < wordListLoad('a') && wordListLoad('a') < achievementValueLoad &&
                  achievementValueLoad < wordListLoad('b') && wordListLoad('b') < medalSetUp &&
                  medalSetUp < wordListLoad('c') && wordListLoad('z') < wordTotal && wordTotal < loadingScreen.last,
              "the loading steps come in order inside the loading screen");

static_assert(menuEntrance.first == mainMenuScreen.first && menuEntrance.last + 1 == mainMenuScreen.last,
              "the menu entrance plays into the menu's hold");

static_assert(letterChoiceScreen.first < letterChoice && letterChoice < letterChoiceScreen.last);
static_assert(wordScreen.first < wordScreenStop && wordScreenStop <= wordScreen.last);
static_assert(scoreScreen.first < countUpPass && countUpPass < countUpCheck && countUpCheck < countUpEnd &&
                  countUpEnd < awardPass.first && awardPass.last < continueWiring && continueWiring < scoreScreen.last,
              "the score screen's steps come in order");
static_assert(awardPass.last - awardPass.first + 1 == 5, "one position for each of sets B to F");
static_assert(roundHandoverScreen.first < clearDrawnFlags && clearDrawnFlags < roundHandoverScreen.last);
static_assert(setPage(6) == achievementSetScreen.last, "one page for each of sets A to F");

} // namespace zestwick::positions
