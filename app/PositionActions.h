#pragma once

namespace zestwick {

class Game;

/// Registers every position action of the game, once, before position 1 is entered: the entry
/// and the test fixtures call it on a new Game.
void registerPositionActions(Game& game);

} // namespace zestwick
