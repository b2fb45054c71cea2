#pragma once

#include "platform/DisplayLayout.h"

#include <vector>

namespace zestwick::layout {

// One table per screen: every display object placed there, with its stretch, kind, layout state
// and look. Objects that span several screens live with the first of them.

std::vector<ObjectSpec> sharedObjects();        // background, rack row and word row
std::vector<ObjectSpec> startScreen();          // 3 to 4
std::vector<ObjectSpec> loadingScreen();        // 70 to 128
std::vector<ObjectSpec> mainMenuScreen();       // 129 to 159
std::vector<ObjectSpec> roundScreens();         // 179 to 220, and the slot highlights to 224
std::vector<ObjectSpec> wordScreen();           // 221 to 236
std::vector<ObjectSpec> scoreScreen();          // 225 to 236
std::vector<ObjectSpec> endOfGameScreen();      // 250, and the title bar to 258
std::vector<ObjectSpec> achievementScreens();   // 251 to 257
std::vector<ObjectSpec> mysteryWallScreen();    // 258

/// Gives the objects the movements of every screen: its entrance, exit and letters arriving.
void addMovements(std::vector<ObjectSpec>& objects);

/// Every display object of the game, with its movements.
std::vector<ObjectSpec> allDisplayObjects();

} // namespace zestwick::layout
