#!/usr/bin/env python3
"""Plays a whole ten-round game headless from a fixed seed and photographs the screens that only a
played game reaches: an award pop-up with a tapped description, the end of the game, the six set
pages, a set-A chain's and a single achievement's detail, and the mystery wall with tiles removed.

    screenshots_game.py ZESTWICK_EXECUTABLE WORDLISTS_DIR OUTPUT_FOLDER DATA_DIR

At every word screen it reads the rack from `dump` and submits the best-scoring real word of the
game's own word lists, so each round is accepted and the records fill as a player's would.
"""

import itertools
import sys

from headless_game import HeadlessGame, load_words, scorer, spellings

WORD_SCREEN = 221
SCORE_SCREEN = 236
END_OF_GAME = 250
MAIN_MENU = 159


class Game(HeadlessGame):
    def dump(self):
        state = super().dump()
        if state is None:
            fail("the game stopped answering")
        return state


def fail(message):
    print("screenshots_game: " + message, file=sys.stderr)
    sys.exit(1)


def best_word(rack, words, score):
    return max(spellings(rack, words), key=lambda spelling: score(spelling[0]), default=(None, None))


def fill_rack(game):
    for draw in itertools.islice(itertools.cycle(["Consonant", "Vowel"]), 40):
        state = game.dump()
        if state["position"] == WORD_SCREEN:
            return state
        game.send("tap " + draw, "run")
    fail(f"the letter choice never reached the word screen: {state['position']}")


def main(executable, wordlists, out, data_dir):
    words = load_words(wordlists)
    game = Game(executable, 5, data_dir)
    game.send("run", "tap startappx", "run", "tap startgame", "run")
    pop_up_shot = False
    for round_number in range(1, 11):
        state = fill_rack(game)["state"]
        rack = state["gameletters"]
        word, slots = best_word(rack, words, scorer(state))
        if not word:
            fail(f"round {round_number}: no word can be made from {''.join(rack)}")
        game.send(*[f"tap button_{slot}" for slot in slots], "tap Submit", "run")
        state = game.dump()
        if state["position"] != SCORE_SCREEN:
            fail(f"round {round_number}: '{word}' did not reach the score screen: {state['position']}")
        slots_shown = [n for n in range(1, 7) if state["objects"][f"medalwin{n}"]["shown"]]
        if not pop_up_shot and len(slots_shown) >= 2:
            game.send(f"tap medalwin{slots_shown[-1]}", "tick 2", f"shot {out}/20-award-description.png")
            pop_up_shot = True
        if round_number == 10:
            game.send(f"shot {out}/21-last-score-screen.png")
        game.send("tap continueit", "run")
        print(f"screenshots_game: round {round_number}: {''.join(rack[1:])} -> {word}")

    state = game.dump()
    if state["position"] != END_OF_GAME:
        fail(f"the tenth Continue did not end the game: {state['position']}")
    game.send(f"shot {out}/22-end-of-game.png")
    # A set page's tabs are named after the page they sit on: "pageB" on set A's, "pageC2" on set B's ...
    for number, (tab, page) in enumerate(zip(["pageAxx", "pageB", "pageC2", "pageD3", "pageE4", "pageF5"], "ABCDEF")):
        game.send(f"tap {tab}", "run", f"shot {out}/{23 + number}-set-{page}.png")
    game.send("tap pageA6", "run", "tap amedalsx1", "run", f"shot {out}/29-detail-set-A-chain.png")
    game.send("tap pageDx", "run", "tap dmedalsx9", "run", f"shot {out}/30-detail-single.png")
    game.send("tap wall0", "run", f"shot {out}/31-mystery-wall.png")
    game.send("tap achmainmenu7", "run")
    if game.dump()["position"] != MAIN_MENU:
        fail("the wall's Main menu did not lead back to the main menu")
    if not pop_up_shot:
        fail("no round showed two awards to photograph a tapped description")
    if game.close() != 0:
        fail("the game did not end cleanly")


if __name__ == "__main__":
    main(*sys.argv[1:5])
