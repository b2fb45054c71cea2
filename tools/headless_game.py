"""The headless game driven through a pipe, and the word finding that scripts playing it need.

Used by tools/screenshots_game.py and tests/e2e/play_a_round.py: send a command, read the `dump`
line, decide the next taps.
"""

import itertools
import json
import subprocess


class HeadlessGame:
    def __init__(self, executable, seed, data_dir):
        self.process = subprocess.Popen(
            [executable, "--headless", "--seed", str(seed), "--data-dir", data_dir, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(self, *commands):
        for command in commands:
            self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def dump(self):
        """The game's state after the commands sent so far; None once the game stopped answering."""
        self.send("dump")
        line = self.process.stdout.readline()
        return json.loads(line) if line else None

    def close(self):
        self.process.stdin.close()
        return self.process.wait(timeout=60)


def load_words(wordlists):
    words = set()
    for initial in "abcdefghijklmnopqrstuvwxyz":
        with open(f"{wordlists}/{initial}.txt") as f:
            words.update(f.read().split())
    return words


def scorer(state):
    """The game's score of a word, from the letter values and length bonuses of a dump's state."""
    values = dict(zip(state["letters"], state["letterscores"]))
    bonus = state["letternumberbonus"]
    return lambda word: 4 * sum(values[letter] for letter in word) + bonus[len(word)]


def spellings(rack, words):
    """Every (word, rack slots) that the rack (slots 1 to 8) can spell from the word lists."""
    for length in range(3, 9):
        for slots in itertools.permutations(range(1, 9), length):
            word = "".join(rack[s] for s in slots)
            if word in words:
                yield word, slots
