#!/usr/bin/env python3
"""Builds Zestwick's 26 built-in word lists, wordlists/a.txt to wordlists/z.txt, from SCOWL.

    python3 tools/make_wordlists.py             write the lists
    python3 tools/make_wordlists.py --check     rebuild them in memory and compare with the files
    python3 tools/make_wordlists.py --figures   also say how they stand beside the dictionaries

SCOWL (Debian's `scowl`) is the word source. Dictionaries made apart from it vouch for its rarer
words: web2 (`miscfiles`, which must also know any word taken from SCOWL's 95 level), GCIDE
(`dict-gcide`), WordNet (`wordnet-base`), Hunspell's en_US and en_GB (`hunspell-en-us`,
`hunspell-en-gb`) and the wamerican and wbritish lists. tools/bootstrap.sh installs them all.
Standard library only.

A list's entries: its five leading copies, then all its distinct words in ascending order. Each
file holds one entry per line. The output depends only on the installed packages, so the same
packages give the same bytes.
"""

import argparse
import gzip
import hashlib
import itertools
import os
import sys
from collections import Counter
from dataclasses import dataclass

import word_sources

SCOWL_README = "/usr/share/doc/scowl/README.gz"
SCOWL_VERSION = "2020.12.07"  # the version the committed lists were made from
EXIT_SOURCES_MISSING = 77  # CTest's skip code

WORD_LENGTHS = range(3, 9)
ALPHABET = "abcdefghijklmnopqrstuvwxyz"
WORD_FORM = word_sources.WORD_FORM

# SCOWL levels up to 80 are real, if sometimes rare, dictionary words; 95 holds nearly every
# string ever seen in print, so its words are taken only when web2 agrees.
TRUSTED_TOP_LEVEL = 80
# At SCOWL's 80 level the lists take far fewer words than it offers, so its words are ranked by
# the evidence for them before a hash breaks ties.
RANKED_LEVEL = 80
# Passes of the choice: each ranks words by the families the one before let in.
FAMILY_PASSES = 3

# Words of SCOWL's lists that are no words of their own, found by method and then read by hand:
# every entry that no dictionary made apart from SCOWL holds in lowercase, and every entry SCOWL
# also lists capitalised, as a proper name or as an abbreviation, and that web2, GCIDE and
# WordNet do not hold in lowercase (`--figures` lists those of them that no dictionary at all
# holds, all read and kept: slang, plants, breeds). At SCOWL's 80 level the
# ranking below passes over unsupported words wherever the counts allow. A word stays where a
# general dictionary lists it in lowercase with a sense of its own, and it is never left out for
# being vulgar or offensive. The next candidate of the same length takes each place.
# By reason, then word: what the word is instead.
NOT_WORDS = {
    "abbreviations, initialisms and symbols": {
        "aeq": "aeq., aequalis, an abbreviation",
        "amu": "AMU, atomic mass unit",
        "anu": "ANU, an initialism; otherwise only Anu, the name of a god",
        "archeol": "archeol., archeology",
        "coth": "the symbol of the hyperbolic cotangent",
        "csc": "the symbol of the cosecant",
        "csch": "the symbol of the hyperbolic cosecant",
        "dui": "DUI, driving under the influence",
        "ert": "ERT, oestrogen replacement therapy",
        "esc": "Esc, the name of a key",
        "fys": "FYs, fiscal years (fy itself is an interjection)",
        "hhd": "hhd., hogshead",
        "iff": "if and only if",
        "jato": "JATO, jet-assisted take-off, written as the initialism RATO is",
        "jatos": "plural of JATO",
        "kcal": "kcal, kilocalorie",
        "kreep": "KREEP, a lunar rock named for its potassium (K), rare earths (REE) and phosphorus",
        "kreeps": "plural of KREEP",
        "lem": "LEM, lunar excursion module",
        "mips": "MIPS, million instructions per second",
        "psia": "psia, pounds per square inch absolute",
        "psid": "psid, pounds per square inch differential",
        "rato": "RATO, rocket-assisted take-off",
        "ratos": "plural of RATO",
        "rif": "RIF, reduction in force",
        "sech": "the symbol of the hyperbolic secant",
        "sinh": "the symbol of the hyperbolic sine",
        "tanh": "the symbol of the hyperbolic tangent",
        "wysiwyg": "WYSIWYG, what you see is what you get",
        "yag": "YAG, yttrium aluminium garnet",
    },
    "names of people, places, peoples, institutions and taxa": {
        "bellevue": "Bellevue, a place",
        "cesar": "César, a given name",
        "dora": "Dora, a given name; DORA, an initialism",
        "kashmir": "Kashmir, a region; the cloth is cashmere",
        "knesset": "the Knesset, Israel's parliament",
        "knessets": "plural of the Knesset",
        "labiatae": "Labiatae, a plant family",
        "patrick": "Patrick, a given name",
        "ratitae": "Ratitae, a former order of birds",
        "richter": "Richter, a surname (of the Richter scale)",
        "serena": "Serena, a given name",
        "turdinae": "Turdinae, a subfamily of birds",
        "von": "von, the particle of German names",
    },
    "foreign words that English has not borrowed as words of their own": {
        "amie": "French, a (female) friend",
        "bueno": "Spanish, good",
        "ceteris": "Latin, only in ceteris paribus",
        "dans": "French, in",
        "deus": "Latin, god (English borrows it only in deus ex machina)",
        "hoc": "Latin, only in ad hoc",
        "initio": "Latin, only in ab initio",
        "los": "Spanish, the",
        "nauseam": "Latin, only in ad nauseam",
        "oui": "French, yes",
        "paribus": "Latin, only in ceteris paribus",
        "situ": "Latin, only in in situ",
        "versa": "Latin, only in vice versa",
    },
    "misspellings": {
        "casette": "cassette",
        "dateset": "dataset",
        "dystopi": "dystopia, whose plural is dystopias",
        "hampster": "hamster",
        "idealogy": "ideology",
        "momento": "memento",
        "momentos": "mementos",
        "weiner": "wiener",
        "weiners": "wieners",
        "xantham": "xanthan",
    },
    "forms that no dictionary holds, nor any word they come from": {
        "devling": "not in any dictionary; deviling is the young devil",
        "nucleide": "not in any dictionary",
    },
}
LEFT_OUT_BY_HAND = frozenset(itertools.chain.from_iterable(NOT_WORDS.values()))

@dataclass(frozen=True)
class ListFigures:
    """What one list must hold. Word counts run over lengths 3 to 8 letters."""

    initial: str
    entries: int
    distinct_by_length: tuple
    entries_by_length: tuple = None  # counted over every entry, leading copies included
    copies_from_end: int = 5  # entries 0..4 copy entries n-copies_from_end ... in order
    greatest_lengths: tuple = None  # lengths of the five greatest words, ascending word order
    greatest_lengths_any_order: bool = False  # only the lengths' multiset is fixed
    holds_every_letter: bool = False


# fmt: off
FIGURES = (
    #          initial entries  distinct words of 3..8 letters
    ListFigures("a", 4457, (76, 192, 497, 828, 1243, 1616), entries_by_length=(76, 192, 497, 829, 1245, 1618),
                greatest_lengths=(6, 7, 7, 8, 8), greatest_lengths_any_order=True, holds_every_letter=True),
    ListFigures("b", 5383, (53, 252, 590, 1070, 1588, 1825), entries_by_length=(53, 252, 590, 1072, 1591, 1825),
                greatest_lengths=(6, 6, 7, 7, 7), greatest_lengths_any_order=True, holds_every_letter=True),
    ListFigures("c", 6933, (39, 230, 665, 1294, 2051, 2649)),
    ListFigures("d", 4360, (51, 233, 458, 810, 1248, 1555)),
    ListFigures("e", 2730, (40, 103, 193, 454, 805, 1130)),
    ListFigures("f", 3710, (50, 191, 430, 704, 1030, 1300)),
    ListFigures("g", 3292, (45, 191, 416, 679, 959, 997)),
    ListFigures("h", 2973, (50, 189, 334, 557, 856, 982), copies_from_end=6),
    ListFigures("i", 1722, (20, 58, 118, 285, 504, 732)),
    ListFigures("j", 969, (23, 86, 134, 211, 297, 213)),
    ListFigures("k", 1260, (29, 121, 206, 276, 319, 304)),
    ListFigures("l", 2999, (45, 209, 403, 638, 809, 890)),
    ListFigures("m", 4200, (50, 210, 445, 789, 1228, 1473)),
    ListFigures("n", 1626, (35, 104, 200, 291, 453, 538), entries_by_length=(35, 104, 200, 293, 454, 540),
                greatest_lengths=(8, 6, 7, 6, 8)),
    ListFigures("o", 2256, (48, 107, 181, 325, 618, 972), entries_by_length=(48, 107, 181, 325, 620, 975),
                greatest_lengths=(7, 8, 8, 8, 7)),
    ListFigures("p", 5870, (64, 257, 566, 1038, 1761, 2179), entries_by_length=(64, 257, 568, 1039, 1762, 2180),
                greatest_lengths=(7, 8, 5, 6, 5)),
    ListFigures("q", 447, (3, 15, 54, 82, 129, 159), greatest_lengths=(7, 6, 8, 6, 7)),
    ListFigures("r", 4667, (50, 182, 421, 933, 1391, 1685), greatest_lengths=(5, 6, 7, 4, 5)),
    ListFigures("s", 9397, (64, 353, 1057, 1802, 2652, 3464), greatest_lengths=(8, 7, 8, 8, 6)),
    ListFigures("t", 4642, (57, 248, 548, 903, 1356, 1525)),
    ListFigures("u", 1881, (17, 37, 117, 348, 532, 825)),
    ListFigures("v", 1408, (23, 75, 161, 277, 373, 494)),
    ListFigures("w", 2376, (38, 166, 296, 454, 688, 729)),
    ListFigures("x", 71, (1, 1, 13, 15, 16, 20)),
    ListFigures("y", 463, (28, 70, 94, 99, 91, 76)),
    ListFigures("z", 405, (15, 32, 52, 84, 126, 91)),
)
# fmt: on
TOTAL_ENTRIES = 80497
TOTAL_DISTINCT_WORDS = 80367
LEADING_COPIES = 5


class WordListError(Exception):
    """A source or a figure that the lists cannot meet; the message says which."""


def installed_scowl_version():
    try:
        with gzip.open(SCOWL_README, "rt", encoding="utf-8") as readme:
            for line in itertools.islice(readme, 5):
                if line.startswith("Version "):
                    return line.split()[1]
    except OSError:
        pass
    return "unknown"


def family_links(words):
    """{word: the other words of `words` it is a regular form of, or that are regular forms of it}."""
    links = {word: set() for word in words}
    for base in words:
        for form in word_sources.regular_forms(base) & links.keys():
            links[form].add(base)
            links[base].add(form)
    return links


def stable_hash(word):
    return hashlib.blake2b(word.encode("ascii"), digest_size=8).digest()


class Ranking:
    """Orders the candidates of one length, most deserving first.

    By SCOWL level first. Inside SCOWL's 80 level, a word a dictionary made apart from SCOWL
    holds in lowercase comes first, and of those first a word whose base or forms the lists
    already take; then words only their family vouches for; then the rest. Main spellings go
    before variants, and a hash breaks the ties that remain: the hash of the family's base, so
    that a family comes in together as far as the counts allow, then the word's own. Where
    nothing favours a word, the hash keeps the start of the alphabet from winning.
    """

    def __init__(self, places, references, links, taken=frozenset()):
        self.places = places
        self.references = references
        self.links = links
        self.taken = taken

    def evidence(self, word):
        """0 is the strongest."""
        if self.places[word][0] != RANKED_LEVEL:
            return 0
        in_reference = word in self.references
        kin_taken = not self.links[word].isdisjoint(self.taken)
        return (0 if kin_taken else 1) if in_reference else (2 if kin_taken else 3)

    def group(self, word):
        level, rank = self.places[word]
        return (level, self.evidence(word), rank)

    def family_base(self, word):
        shorter = [kin for kin in self.links[word] if len(kin) < len(word)]
        return min(shorter, key=lambda kin: (len(kin), kin)) if shorter else word

    def key(self, word):
        return self.group(word) + (stable_hash(self.family_base(word)), stable_hash(word))


def candidates_by_length(initial, ranking, web2):
    """For each length, the words that may enter the list, most deserving first."""
    candidates = {length: [] for length in WORD_LENGTHS}
    for word, (level, _) in ranking.places.items():
        if word[0] != initial or word in LEFT_OUT_BY_HAND:
            continue
        if level > TRUSTED_TOP_LEVEL and word not in web2:
            continue
        candidates[len(word)].append(word)
    for words in candidates.values():
        words.sort(key=ranking.key)
    return candidates


def tails_from(pool, start, lengths):
    """Every ascending run of words of the alphabetically sorted `pool` that begins at
    pool[start] and has these lengths, as tuples."""
    if len(pool[start]) != lengths[0]:
        return
    if len(lengths) == 1:
        yield (pool[start],)
        return
    for index in range(start + 1, len(pool)):
        if len(pool[index]) == lengths[1]:
            for rest in tails_from(pool, index, lengths[1:]):
                yield (pool[start],) + rest


def choose_greatest_words(figures, candidates, natural, ranking):
    """Picks the list's words so that its five greatest words have the stated lengths.

    Given its five greatest words (its tail), a list holds them and, for each length, the most
    deserving words that sort before them. Of all tails of the stated lengths, the one is taken
    whose list loses the fewest words of the plain most-common-first choice (`natural`), counted
    rank group by rank group from the most deserving down, so that a common word never makes
    way for rarer ones. Where only the lengths' multiset is fixed, every order of it is tried. Ties
    go to the pattern, then the tail, that sorts first. A tail that begins further towards the
    front can only lose more, so the search walks back from the end of the alphabet and stops
    as soon as no tail can do better.
    """
    groups = sorted({ranking.group(word) for words in candidates.values() for word in words})

    def as_loss(counter):
        return tuple(counter[group] for group in groups)

    natural_words = sorted(itertools.chain.from_iterable(natural.values()))
    if figures.greatest_lengths_any_order:
        patterns = sorted(set(itertools.permutations(figures.greatest_lengths)))
    else:
        patterns = [figures.greatest_lengths]
    pool = sorted(itertools.chain.from_iterable(candidates.values()))
    wanted = dict(zip(WORD_LENGTHS, figures.distinct_by_length))
    best = None  # (loss, pattern, tail)
    for start in range(len(pool) - 1, -1, -1):
        first = pool[start]
        natural_above = [word for word in natural_words if word >= first]
        # At best the tail is the five most deserving natural words from its first word on.
        by_commonness = sorted(natural_above, key=ranking.key)
        least_loss = as_loss(Counter(ranking.group(word) for word in by_commonness[5:]))
        if best is not None and least_loss > best[0]:
            break
        # lost_below[length][t]: natural words of that length below the tail that make way
        # when the tail holds t words of that length.
        lost_below = {}
        room_below = {}
        for length in WORD_LENGTHS:
            below = [word for word in candidates[length] if word < first]
            room_below[length] = len(below)
            below = below[:wanted[length]]
            natural_below = [word for word in natural[length] if word < first]
            lost_below[length] = [
                Counter(ranking.group(word) for word in set(natural_below) - set(below[:wanted[length] - held]))
                for held in range(LEADING_COPIES + 1)]
        for pattern in patterns:
            for tail in tails_from(pool, start, pattern):
                held = Counter(len(word) for word in tail)
                if any(room_below[length] < wanted[length] - held[length] for length in WORD_LENGTHS):
                    continue
                lost = Counter(ranking.group(word) for word in natural_above if word not in tail)
                for length in WORD_LENGTHS:
                    lost += lost_below[length][held[length]]
                option = (as_loss(lost), pattern, tail)
                if best is None or option < best:
                    best = option
    if best is None:
        raise WordListError(
            f"list {figures.initial.upper()}: no five words of the lengths "
            f"{figures.greatest_lengths} can end the list")
    tail = best[2]
    chosen = {}
    for length in WORD_LENGTHS:
        in_tail = [word for word in tail if len(word) == length]
        below = [word for word in candidates[length] if word < tail[0]]
        chosen[length] = below[:wanted[length] - len(in_tail)] + in_tail
    return chosen


def choose_words(figures, ranking, web2):
    """The list's distinct words, ascending, and those of them that came from the 95 level."""
    candidates = candidates_by_length(figures.initial, ranking, web2)
    chosen = {}
    for length, wanted in zip(WORD_LENGTHS, figures.distinct_by_length):
        if len(candidates[length]) < wanted:
            raise WordListError(
                f"list {figures.initial.upper()}: SCOWL (with web2 for its 95 level) has only "
                f"{len(candidates[length])} words of {length} letters, {wanted} are needed")
        chosen[length] = candidates[length][:wanted]
    if figures.greatest_lengths:
        chosen = choose_greatest_words(figures, candidates, chosen, ranking)
    words = sorted(itertools.chain.from_iterable(chosen.values()))
    from_level_95 = [word for word in words if ranking.places[word][0] > TRUSTED_TOP_LEVEL]
    return words, from_level_95


def entries_of(figures, words):
    copies = words[len(words) - figures.copies_from_end:][:LEADING_COPIES]
    return copies + words


def lengths_count(words):
    counts = Counter(len(word) for word in words)
    return tuple(counts[length] for length in WORD_LENGTHS)


def check_list(figures, entries):
    """Every figure and rule of one list; returns the faults found, as sentences."""
    name = f"list {figures.initial.upper()}"
    faults = []
    words = entries[LEADING_COPIES:]
    if len(entries) != figures.entries:
        faults.append(f"{name} has {len(entries)} entries, {figures.entries} expected")
    if len(set(entries)) != len(entries) - LEADING_COPIES:
        faults.append(f"{name} has {len(set(entries))} distinct words, "
                      f"{len(entries) - LEADING_COPIES} expected")
    for index, entry in enumerate(entries):
        if not WORD_FORM.match(entry) or entry[0] != figures.initial:
            faults.append(f"{name} entry {index} {entry!r} is not 3 to 8 letters a-z "
                          f"beginning with {figures.initial}")
    for index in range(LEADING_COPIES + 1, len(entries)):
        if not entries[index - 1] < entries[index]:
            faults.append(f"{name} entries {index - 1} and {index} are not strictly ascending")
    copied_from = len(entries) - figures.copies_from_end
    if entries[:LEADING_COPIES] != entries[copied_from:copied_from + LEADING_COPIES]:
        faults.append(f"{name}: entries 0-4 do not repeat entries {copied_from}-{copied_from + 4}")
    if lengths_count(words) != figures.distinct_by_length:
        faults.append(f"{name} distinct words by length {lengths_count(words)}, "
                      f"{figures.distinct_by_length} expected")
    if figures.entries_by_length and lengths_count(entries) != figures.entries_by_length:
        faults.append(f"{name} entries by length {lengths_count(entries)}, "
                      f"{figures.entries_by_length} expected")
    if figures.greatest_lengths:
        greatest = tuple(len(word) for word in words[-5:])
        expected = figures.greatest_lengths
        if figures.greatest_lengths_any_order:
            greatest, expected = sorted(greatest), sorted(expected)
        if greatest != expected:
            faults.append(f"{name}: its five greatest words have {greatest} letters, {expected} expected")
    if figures.holds_every_letter:
        missing = set(ALPHABET) - set("".join(words))
        if missing:
            faults.append(f"{name} holds no word with the letters {''.join(sorted(missing))}")
    return faults


@dataclass(frozen=True)
class Sources:
    places: dict  # {word: (SCOWL level, spelling rank)}
    named: set  # words SCOWL also lists as names or abbreviations
    references: set  # words a dictionary made apart from SCOWL holds in lowercase
    web2: set


def read_sources():
    try:
        places, named = word_sources.read_scowl()
    except word_sources.SourceError as error:
        raise WordListError(str(error)) from error
    return Sources(places, named, word_sources.read_references(named), word_sources.read_web2())


def choose_all_words(sources):
    """{initial: the list's distinct words, ascending}, and the words taken from the 95 level."""
    links = family_links(sources.places.keys())
    taken = frozenset()
    for _ in range(FAMILY_PASSES):
        ranking = Ranking(sources.places, sources.references, links, taken)
        choices = {figures.initial: choose_words(figures, ranking, sources.web2) for figures in FIGURES}
        taken = frozenset(itertools.chain.from_iterable(words for words, _ in choices.values()))
    words = {initial: chosen for initial, (chosen, _) in choices.items()}
    return words, sorted(itertools.chain.from_iterable(rare for _, rare in choices.values()))


def build_lists(sources):
    """Returns ({initial: entries}, words taken from the 95 level); raises on any fault."""
    words, from_level_95 = choose_all_words(sources)
    lists, faults = {}, []
    for figures in FIGURES:
        lists[figures.initial] = entries_of(figures, words[figures.initial])
        faults += check_list(figures, lists[figures.initial])
    unknown = sorted(LEFT_OUT_BY_HAND - sources.places.keys())
    if unknown:
        faults.append(f"NOT_WORDS names words that SCOWL no longer offers: {' '.join(unknown)}")
    total_entries = sum(len(entries) for entries in lists.values())
    total_distinct = sum(len(set(entries)) for entries in lists.values())
    if (total_entries, total_distinct) != (TOTAL_ENTRIES, TOTAL_DISTINCT_WORDS):
        faults.append(f"the lists hold {total_entries} entries and {total_distinct} distinct words, "
                      f"{TOTAL_ENTRIES} and {TOTAL_DISTINCT_WORDS} expected")
    if faults:
        raise WordListError("the word lists break their figures:\n  " + "\n  ".join(faults))
    return lists, from_level_95


EVERYDAY_LEVEL = 50  # SCOWL's levels up to 50 hold the words of a small everyday dictionary


def figures_of(lists, sources):
    """The figures by which the lists are judged beside the dictionaries, as (label, value)."""
    entries = list(itertools.chain.from_iterable(lists.values()))
    listed = {initial: set(words) for initial, words in lists.items()}
    distinct = list(itertools.chain.from_iterable(listed.values()))
    bases = {}
    for base in sources.places:
        for form in word_sources.regular_forms(base):
            bases.setdefault(form, set()).add(base)
    forms_of_entries = [word for word in distinct if not bases.get(word, set()).isdisjoint(listed[word[0]])]
    orphans = [word for word in distinct if word in bases and bases[word].isdisjoint(listed[word[0]])]
    left_out = sorted(word for word, (level, _) in sources.places.items()
                      if level <= EVERYDAY_LEVEL and word not in listed[word[0]])
    to_read = sorted(word for word in distinct if word in sources.named and word not in sources.references)
    return [
        ("entries in no dictionary made apart from SCOWL",
         sum(1 for word in entries if word not in sources.references)),
        ("words that are a regular form of a SCOWL word none of whose bases is listed", len(orphans)),
        ("words that are a regular form of another word of their list",
         f"{len(forms_of_entries)} of {len(distinct)} ({100 * len(forms_of_entries) / len(distinct):.1f} %)"),
        (f"words of SCOWL levels up to {EVERYDAY_LEVEL} left out",
         f"{len(left_out)}: {' '.join(left_out)}"),
        ("words SCOWL also lists as names or abbreviations that no other dictionary holds in lowercase",
         f"{len(to_read)}: {' '.join(to_read)}"),
        ("words left out by hand, by reason", " ".join(
            f"{reason}: {len(words)};" for reason, words in NOT_WORDS.items())),
    ]


def file_text(entries):
    return "".join(entry + "\n" for entry in entries)


def list_path(output_dir, initial):
    return os.path.join(output_dir, f"{initial}.txt")


def first_difference(expected, actual):
    for number, (wanted, found) in enumerate(itertools.zip_longest(
            expected.split("\n"), actual.split("\n")), start=1):
        if wanted != found:
            return f"line {number}: {found!r} where the sources give {wanted!r}"
    return "line endings or bytes differ"


def check_files(lists, output_dir):
    differences = []
    for initial, entries in lists.items():
        path = list_path(output_dir, initial)
        expected = file_text(entries)
        try:
            with open(path, "rb") as committed:
                actual = committed.read().decode("ascii", errors="replace")
        except OSError as error:
            differences.append(f"{path}: cannot be read ({error.strerror})")
            continue
        if actual != expected:
            differences.append(f"{path}: {first_difference(expected, actual)}")
    return differences


def main():
    repository = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Build the built-in word lists from SCOWL.")
    parser.add_argument("--check", action="store_true",
                        help="rebuild in memory and compare with the committed lists; write nothing")
    parser.add_argument("--figures", action="store_true",
                        help="also print how the lists stand beside the other dictionaries")
    parser.add_argument("--output-dir", default=os.path.join(repository, "wordlists"),
                        help="where the lists live (default: wordlists/ of this repository)")
    arguments = parser.parse_args()

    missing = word_sources.missing_packages()
    if missing:
        for line in missing:
            print(f"make_wordlists: {line}", file=sys.stderr)
        print("make_wordlists: cannot build the word lists without their sources; skipped.", file=sys.stderr)
        return EXIT_SOURCES_MISSING

    try:
        sources = read_sources()
        lists, from_level_95 = build_lists(sources)
    except WordListError as error:
        print(f"make_wordlists: {error}", file=sys.stderr)
        return 1

    if arguments.figures:
        for label, value in figures_of(lists, sources):
            print(f"{label}: {value}")

    if arguments.check:
        differences = check_files(lists, arguments.output_dir)
        if differences:
            print("make_wordlists: the committed word lists differ from what the sources give:",
                  file=sys.stderr)
            for line in differences:
                print(f"  {line}", file=sys.stderr)
            installed = installed_scowl_version()
            if installed != SCOWL_VERSION:
                print(f"The installed SCOWL is version {installed}; the lists were made from "
                      f"{SCOWL_VERSION}.", file=sys.stderr)
            print("Run python3 tools/make_wordlists.py to rebuild them, then review the change.",
                  file=sys.stderr)
            return 1
        print(f"make_wordlists: all 26 word lists match their sources ({TOTAL_ENTRIES} entries).")
        return 0

    os.makedirs(arguments.output_dir, exist_ok=True)
    for initial, entries in lists.items():
        with open(list_path(arguments.output_dir, initial), "w", encoding="ascii", newline="\n") as output:
            output.write(file_text(entries))
    print(f"make_wordlists: wrote 26 lists, {TOTAL_ENTRIES} entries, {TOTAL_DISTINCT_WORDS} distinct "
          f"words; {len(from_level_95)} from SCOWL's 95 level, confirmed by web2: "
          f"{' '.join(from_level_95)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
