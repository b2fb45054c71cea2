#include "core/Game.h"
#include "core/Positions.h"
#include "game/LetterTables.h"
#include "game/Screens.h"
#include "store/RecordStore.h"

#include <algorithm>
#include <array>

namespace zestwick {

namespace {

template <class Table> std::vector<std::string> texts(const Table& table) {
    return {table.begin(), table.end()};
}

void setStartValues(State& s) {
    s.splash = s.splashstop = s.sparkle = s.scoreanim = s.maingamechoose = s.letchoose = false;
    s.turns = 10;
    s.resumegoto = s.dictotal = s.choose = s.gamelettercount = s.gamelettercountx = 0;
    s.roundscore = s.totalscore = s.spellloop = s.xinc = s.medalcount = 0;
    s.numj = s.numq = s.numx = s.numz = s.jup = s.qup = s.xup = s.zup = 0;
    for (int* found : {&s.founda, &s.founde, &s.foundi, &s.foundo, &s.foundu, &s.foundq, &s.foundj, &s.foundx,
                       &s.foundz, &s.foundy, &s.foundk, &s.foundh, &s.foundw, &s.foundvowels})
        *found = 0;
    for (int* level :
         {&s.medallevel1, &s.medallevel2, &s.medallevel3, &s.medallevel4, &s.medallevel5, &s.medallevel6,
          &s.medallevel7, &s.medallevel8, &s.medallevel9, &s.medallevel10, &s.medallevel11, &s.medallevel12})
        *level = 0;
    s.chooseach = s.chooseachpage = 0;
    s.spellword.clear();
    s.titlename.clear();
}

void createLists(State& s) {
    s.additup.assign(7, 0);
    s.wordstorescore.assign(11, 0);
    s.wordstorestring.assign(11, "");
    s.mword.clear();
    s.titleletters.clear();
    s.vowels = texts(vowelTable);
    s.consonants = texts(consonantTable);
    s.letters.assign(1, "");
    for (char c = 'a'; c <= 'z'; ++c)
        s.letters.emplace_back(1, c);
    s.letterscores.assign(letterValueTable.begin(), letterValueTable.end());
    s.gameletters.fill("");
    s.gamelettersx.fill("");
    s.gameletterstop.fill("");
    s.letternumberbonus.assign(lengthBonusTable.begin(), lengthBonusTable.end());
    s.stopletters.assign(consonantTable.size(), 0);
    s.stopvowels.assign(vowelTable.size(), 0);
}

void bootStartValues(Game& g) {
    State& s = g.state;
    setStartValues(s);
    createLists(s);
    for (char letter : wallLetters)
        s.mword.push_back({.letter = std::string(1, letter), .order = 0.0});
    // The tiles show each letter's value beside it, from the table the game scores by.
    std::array<int, 26> letterValues{};
    std::copy(letterValueTable.begin() + 1, letterValueTable.end(), letterValues.begin());
    g.display.setLetterValues(letterValues);
    s.writeintbytes = {};
    RecordStore(g.store, s.writeintbytes).createOnFirstLaunch();
}

} // namespace

void registerBootScreen(Game& game) {
    game.sequence.setAction(positions::bootScreen.first, [] {});
    game.sequence.setAction(positions::bootScreen.last, [&game] { bootStartValues(game); });
}

} // namespace zestwick
