#pragma once

namespace zestwick {

class Game;

// The handlers of the app's deactivation and activation, attached once at the start screen.
// They act by the mode flags that the screens set and clear.

/// Deactivation: pause the intro, stop the background, end the count-up, hold the letter choice.
void halt(Game& game);
/// Activation: resume the intro, play the background, re-enter the letter choice.
void restart(Game& game);

} // namespace zestwick
