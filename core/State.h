#pragma once

#include "core/WriteBuffer.h"

#include <array>
#include <string>
#include <vector>

namespace zestwick {

/// One capital letter with the sort key that a shuffle gives it.
struct ShuffledLetter {
    std::string letter;
    double order = 0.0;
};

/// Lowercase words of one initial letter: five leading copies of words near its end, then its
/// distinct words in ascending order.
using WordList = std::vector<std::string>;

/// Eight rack slots or word-row places, 1 to 8; index 0 is never used. "" is an empty slot.
using LetterRack = std::array<std::string, 9>;

/// Eleven ascending thresholds; the medal level of a value is the largest index it reaches.
using MedalThresholdTable = std::vector<int>;

/// Every variable of the game, as plain fields, for the whole run. The fields carry the names the
/// game's design gives them. A field keeps the unset value of its type (0, false, "", no entries)
/// until its first writer runs; most get their start values at position 2.
struct State {
    // Mode flags, read by the deactivation and activation handlers.
    bool splash = false;         // title intro running
    bool splashstop = false;     // intro pause requested: the next checkpoint holds
    bool sparkle = false;        // the screen runs the background animation
    bool scoreanim = false;      // count-up running
    bool maingamechoose = false; // letter-choice loop active

    int resumegoto = 0; // resume position of the last intro checkpoint passed
    std::vector<ShuffledLetter> titleletters;

    // The dictionary, one list per initial letter.
    WordList worda, wordb, wordc, wordd, worde, wordf, wordg, wordh, wordi, wordj, wordk, wordl, wordm,
        wordn, wordo, wordp, wordq, wordr, words, wordt, wordu, wordv, wordw, wordx, wordy, wordz;
    int dictotal = 0;

    // The rack: drawn letters, letters still free while a word is built, the word row.
    LetterRack gameletters, gamelettersx, gameletterstop;
    bool letchoose = false; // the letter-choice loop waits at slot `choose`
    int choose = 0;

    int numj = 0, numq = 0, numx = 0, numz = 0; // J, Q, X, Z drawn in this game
    int jup = 0, qup = 0, xup = 0, zup = 0;     // ... drawn in this round

    int gamelettercount = 0; // next free place of the word row
    std::string spellword;   // the submitted word, lowercase

    int turns = 0; // rounds left, 10 down to 0
    int roundscore = 0;
    int totalscore = 0;
    int gamelettercountx = 0; // letters used in this game

    int spellloop = 0; // count-up pass
    int xinc = 0;      // score-meter step per pass

    std::vector<int> wordstorescore;          // round log, index 1 to 10 = round
    std::vector<std::string> wordstorestring; //
    std::vector<std::string> vowels, consonants, letters;
    std::vector<int> letterscores, letternumberbonus;
    std::vector<int> stopvowels, stopletters; // per-letter counts inside one draw

    int medalcount = 0; // award slots used for the current word

    int founda = 0, founde = 0, foundi = 0, foundo = 0, foundu = 0, foundq = 0, foundj = 0, foundx = 0,
        foundz = 0, foundy = 0, foundk = 0, foundh = 0, foundw = 0, foundvowels = 0;

    // Achievement values, one per store key "a1" to "f12": set A best values, sets B to F 0 or 1.
    int xa1 = 0, xa2 = 0, xa3 = 0, xa4 = 0, xa5 = 0, xa6 = 0, xa7 = 0, xa8 = 0, xa9 = 0, xa10 = 0, xa11 = 0, xa12 = 0;
    int xb1 = 0, xb2 = 0, xb3 = 0, xb4 = 0, xb5 = 0, xb6 = 0, xb7 = 0, xb8 = 0, xb9 = 0, xb10 = 0, xb11 = 0, xb12 = 0;
    int xc1 = 0, xc2 = 0, xc3 = 0, xc4 = 0, xc5 = 0, xc6 = 0, xc7 = 0, xc8 = 0, xc9 = 0, xc10 = 0, xc11 = 0, xc12 = 0;
    int xd1 = 0, xd2 = 0, xd3 = 0, xd4 = 0, xd5 = 0, xd6 = 0, xd7 = 0, xd8 = 0, xd9 = 0, xd10 = 0, xd11 = 0, xd12 = 0;
    int xe1 = 0, xe2 = 0, xe3 = 0, xe4 = 0, xe5 = 0, xe6 = 0, xe7 = 0, xe8 = 0, xe9 = 0, xe10 = 0, xe11 = 0, xe12 = 0;
    int xf1 = 0, xf2 = 0, xf3 = 0, xf4 = 0, xf5 = 0, xf6 = 0, xf7 = 0, xf8 = 0, xf9 = 0, xf10 = 0, xf11 = 0, xf12 = 0;

    // Record words that go with the achievement values ("worda2a" is kept in `wordza2a`, ...).
    std::string wordza2a, wordza2b, wordza3a, wordza3b, wordza3c, wordza4a, wordza4b, wordza4c, wordza4d;
    std::string wordza7, wordza8, wordza9, wordza10, wordza11, wordza12;
    std::string wordzb1, wordzb2, wordzb3, wordzb4, wordzb5, wordzb6, wordzb7, wordzb8, wordzb9, wordzb10, wordzb11, wordzb12;
    std::string wordzc1, wordzc2, wordzc3, wordzc4, wordzc5, wordzc6, wordzc7, wordzc8, wordzc9, wordzc10, wordzc11, wordzc12;
    std::string wordzd1, wordzd2, wordzd3, wordzd4, wordzd5, wordzd6, wordzd7, wordzd8, wordzd9, wordzd10, wordzd11, wordzd12;
    std::string wordze1, wordze2, wordze3, wordze4, wordze5, wordze6, wordze7, wordze8, wordze9, wordze10, wordze11, wordze12;
    std::string wordzf1, wordzf2, wordzf3, wordzf4, wordzf5, wordzf6, wordzf7, wordzf8, wordzf9, wordzf10, wordzf11, wordzf12;

    // Medal level 0 to 10 of each set-A record, and the threshold tables they are read from.
    int medallevel1 = 0, medallevel2 = 0, medallevel3 = 0, medallevel4 = 0, medallevel5 = 0, medallevel6 = 0,
        medallevel7 = 0, medallevel8 = 0, medallevel9 = 0, medallevel10 = 0, medallevel11 = 0, medallevel12 = 0;
    MedalThresholdTable highestscoregame, highestscorerun2, highestscorerun3, highestscorerun4, openingscore,
        gameletterzcount, highestscore3, highestscore4, highestscore5, highestscore6, highestscore7, highestscore8;

    int chooseachpage = 0; // set (1 to 6) of the medal button last tapped
    int chooseach = 0;     // its index, 1 to 12

    std::vector<int> additup;                // achievement points by set, entry 0 the total
    std::vector<ShuffledLetter> mword;       // the mystery wall's letters
    std::string titlename;                   // player title of the finished game
    WriteBuffer writeintbytes;               // the one buffer of every store write in a run
};

} // namespace zestwick
