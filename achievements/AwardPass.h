#pragma once

namespace zestwick {

class Game;

// The award pass of the accepted word over the Singles of sets B to F, one set per position of
// positions::awardPass. Each Single whose flag is still 0 and whose condition the word meets is earned for
// good: its flag and record word are set, stored ("1", then the word) and shown in the next award
// slot after those already given for this word.

/// The opening of the pass, run inside the pass's first position after the round score joins the
/// total: the letter scan of the word row, then set B.
void startAwardPass(Game& g);

} // namespace zestwick
