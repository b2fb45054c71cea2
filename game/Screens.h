#pragma once

namespace zestwick {

class Game;

// The screens of a game and the steps they share. Each registers the actions of its positions and
// owns its tap handlers; app/PositionActions.cpp calls every one of them once, before position 1.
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
void registerRoundHandoverScreen(Game& game);
void registerEndOfGameScreen(Game& game);

} // namespace zestwick
