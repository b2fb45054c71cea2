#pragma once

#include "platform/DisplayLayout.h"

#include <vector>

namespace zestwick::layout {

// One table per screen: every display object placed there, with its stretch, kind, layout state
// and look. Objects that span several screens live with the first of them.

std::vector<ObjectSpec> sharedObjects();        // background, rack row and word row
std::vector<ObjectSpec> startScreen();          // the start screen
std::vector<ObjectSpec> loadingScreen();        // the loading screen
std::vector<ObjectSpec> mainMenuScreen();       // the menu and its entrance
std::vector<ObjectSpec> roundScreens();         // the round header and the letter choice
std::vector<ObjectSpec> wordScreen();           // the word screen, its help to the score screen
std::vector<ObjectSpec> scoreScreen();          // the score screen
std::vector<ObjectSpec> endOfGameScreen();      // the end of the game, and the title bar to the wall
std::vector<ObjectSpec> achievementScreens();   // the detail and the six set pages
std::vector<ObjectSpec> mysteryWallScreen();    // the wall

/// Gives the objects the movements of every screen: its entrance, exit and letters arriving.
void addMovements(std::vector<ObjectSpec>& objects);

/// Every display object of the game, with its movements.
std::vector<ObjectSpec> allDisplayObjects();

} // namespace zestwick::layout
