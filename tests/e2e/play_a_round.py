#!/usr/bin/env python3
"""Plays one round of the headless game through a pipe, as another program would: it sends a
command, reads the dump, and decides its next taps from what it sees.

    play_a_round.py ZESTWICK_EXECUTABLE WORDLISTS_DIR

With a fixed seed it draws eight letters, checks "Too short" and "Not a word", then finds the
longest real word the rack allows in the game's own word lists and has it accepted.
"""

import itertools
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from headless_game import HeadlessGame, load_words, spellings  # noqa: E402

SCORE_TALLY = 225


def fail(message):
    print("play_a_round: " + message, file=sys.stderr)
    sys.exit(1)


def longest_word(rack, words):
    return max(spellings(rack, words), key=lambda spelling: len(spelling[0]), default=(None, None))


def main(executable, wordlists):
    words = load_words(wordlists)
    with tempfile.TemporaryDirectory() as data_dir:
        game = HeadlessGame(executable, 7, data_dir)
        for command in ["run", "tap startappx", "run", "tap startgame", "run"]:
            game.send(command)
        state = game.dump()
        if state["objects"]["testing"]["texts"]["texx"] != "Round 1 / 10":
            fail("the round header does not say Round 1 / 10")

        for draw in ["Vowel", "Consonant"] * 4:
            game.send("tap " + draw)
            game.send("run")
        state = game.dump()
        if state["position"] != 221:
            fail(f"the letter choice did not reach the word screen: {state['position']}")
        rack = state["state"]["gameletters"]

        game.send("tap button_1")
        game.send("tap Submit")
        if not game.dump()["objects"]["error3"]["playing"]:
            fail("one letter did not show Too short")
        game.send("tap Reset")

        nonsense = next((s for s in itertools.permutations(range(1, 9), 3)
                         if "".join(rack[i] for i in s) not in words), None)
        for slot in nonsense:
            game.send(f"tap button_{slot}")
        game.send("tap Submit")
        state = game.dump()
        if not state["objects"]["errornowordz"]["playing"] or state["state"]["gamelettercount"] != 1:
            fail("a word that is not in its list was not refused")

        word, slots = longest_word(rack, words)
        if not word:
            fail(f"no word can be made from {rack}")
        for slot in slots:
            game.send(f"tap button_{slot}")
        game.send("tap Submit")
        state = game.dump()
        if state["position"] < SCORE_TALLY or state["state"]["spellword"] != word:
            fail(f"{word} was not accepted: at {state['position']}")
        print(f"play_a_round: drew {''.join(rack[1:])} and had '{word}' accepted")
        if game.close() != 0:
            fail("the game did not end cleanly")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
