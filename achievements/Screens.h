#pragma once

namespace zestwick {

class Game;

// The achievement screens and the steps of other screens that handle achievements. Each registers
// the actions of its positions and owns its tap handlers; app/PositionActions.cpp calls every one
// of them once, before position 1.
void registerRecordsLoad(Game& game);
void registerAwardPass(Game& game);
void registerAchievementSetScreen(Game& game);
void registerAchievementDetailScreen(Game& game);
void registerMysteryWallScreen(Game& game);

} // namespace zestwick
