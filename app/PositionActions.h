#pragma once

namespace zestwick {

class Game;

// Each screen registers the actions of its positions and owns its tap handlers.
void registerBootScreen(Game& game);
void registerStartScreen(Game& game);
void registerTitleIntroScreen(Game& game);
void registerLoadingScreen(Game& game);
void registerWordListLoading(Game& game);
void registerMainMenuScreen(Game& game);
void registerLetterChoiceScreen(Game& game);
void registerWordScreen(Game& game);
void registerScoreTally(Game& game);
void registerScoreScreen(Game& game);
void registerAwardPass(Game& game);
void registerRoundHandoverScreen(Game& game);
void registerEndOfGameScreen(Game& game);
void registerRecordsLoad(Game& game);
void registerAchievementSetScreen(Game& game);
void registerAchievementDetailScreen(Game& game);
void registerMysteryWallScreen(Game& game);

/// Registers every position action of the game, once, before position 1 is entered.
void registerPositionActions(Game& game);

} // namespace zestwick
