"""Reads the word lists' sources: SCOWL, and the dictionaries that vouch for its rarer words.

Everything here comes from Debian packages (tools/bootstrap.sh installs them) and is read with
the standard library only.
"""

import os
import re
import unicodedata

SCOWL_DIR = "/usr/share/dict/scowl"
WORD_FORM = re.compile(r"^[a-z]{3,8}$")

# Main spellings of every region come before variants of the same level.
MAIN_SPELLINGS = {"english", "american", "british", "british_z", "canadian", "australian"}
VARIANT_RANK = re.compile(r"variant_(\d)$")
SCOWL_FILE = re.compile(r"^([a-z_0-9]+)-(words|upper|proper-names|abbreviations)\.(\d+)$")

# Letters that Unicode does not split into a plain letter and an accent. A ligature stands for
# two letters; its plain spelling is taken only where SCOWL has no plain spelling of its own.
LETTER_FOLDS = {"ø": "o", "ð": "d", "þ": "th", "ł": "l", "ß": "ss", "æ": "ae", "œ": "oe"}
LIGATURES = ("æ", "œ")


class SourceError(Exception):
    """A source that cannot be read as expected; the message says which."""


def fold(word):
    """The word in plain letters a-z: café -> cafe, façade -> facade, smørgåsbord -> smorgasbord."""
    spelled = "".join(LETTER_FOLDS.get(letter, letter) for letter in word)
    decomposed = unicodedata.normalize("NFKD", spelled)
    return "".join(letter for letter in decomposed if not unicodedata.combining(letter))


VOWELS = "aeiou"


def regular_forms(base):
    """The forms of `base` with a regular ending: -s or -es, -ed, -ing, -er or -est, with the
    usual changes of a final e, y or consonant (bake: bakes baked baking; cry: cries cried;
    stop: stopped stopping)."""
    if base.endswith("e"):
        keeps_e = base.endswith(("ee", "oe", "ye"))
        return {base + "s", base + "d", base + "r", base + "st", (base if keeps_e else base[:-1]) + "ing"}
    if base.endswith("y") and len(base) > 1 and base[-2] not in VOWELS:
        return {base[:-1] + ending for ending in ("ies", "ied", "ier", "iest")} | {base + "ing"}
    forms = {base + ending for ending in ("ed", "ing", "er", "est")}
    if not base.endswith(("s", "x", "z", "ch", "sh")):
        forms.add(base + "s")
    if base.endswith(("s", "x", "z", "ch", "sh", "o")):
        forms.add(base + "es")
    if len(base) > 2 and base[-1] not in VOWELS + "wxy" and base[-2] in VOWELS and base[-3] not in VOWELS:
        forms |= {base + base[-1] + ending for ending in ("ed", "ing", "er", "est")}
    return forms


def spelling_rank(category, file_name):
    if category in MAIN_SPELLINGS:
        return 0
    variant = VARIANT_RANK.search(category)
    if not variant:
        raise SourceError(f"unknown SCOWL spelling category {category!r} in {file_name}")
    return int(variant.group(1))


def scowl_files(directory=SCOWL_DIR):
    """(kind, level, spelling rank, path) of every SCOWL list, in a fixed order."""
    for file_name in sorted(os.listdir(directory)):
        match = SCOWL_FILE.match(file_name)
        if match:
            category, kind, level = match.group(1), match.group(2), int(match.group(3))
            yield kind, level, spelling_rank(category, file_name), os.path.join(directory, file_name)


def take_place(places, word, place):
    if word not in places or place < places[word]:
        places[word] = place


def read_scowl(directory=SCOWL_DIR):
    """Returns ({word: (level, spelling rank)}, {word SCOWL also lists as a name or abbreviation}).

    The first holds every word of SCOWL's "words" lists that is 3 to 8 letters once written in
    plain letters, at its most common place; a word SCOWL writes with accents takes the place
    of its accented spelling. The second holds, in lowercase and plain letters, every word of
    SCOWL's lists of capitalised words, proper names and abbreviations.
    """
    places, ligature_places, named = {}, {}, set()
    for kind, level, rank, path in scowl_files(directory):
        with open(path, encoding="utf-8") as source:
            for line in source:
                word = line.rstrip("\n")
                if kind != "words":
                    named.add(fold(word).lower())
                    continue
                plain = fold(word)
                if WORD_FORM.match(plain):
                    chosen = ligature_places if any(letter in word for letter in LIGATURES) else places
                    take_place(chosen, plain, (level, rank))
    if not places:
        raise SourceError(f"no SCOWL words lists found in {directory}")
    for word, place in ligature_places.items():
        places.setdefault(word, place)
    return places, named


# Dictionaries made apart from SCOWL. The wamerican and wbritish lists are SCOWL's own 50 level,
# a check on spelling; their -large and -huge sizes are SCOWL's 70 and 80 levels, the very words
# in doubt, so they are not read.
WEB2 = "/usr/share/dict/web2"
PLAIN_LISTS = (WEB2, "/usr/share/dict/american-english", "/usr/share/dict/british-english")
GCIDE_INDEX = "/usr/share/dictd/gcide.index"
WORDNET_DIR = "/usr/share/wordnet"
WORDNET_PARTS = ("noun", "verb", "adj", "adv")
HUNSPELL = ("/usr/share/hunspell/en_US", "/usr/share/hunspell/en_GB")
# GCIDE writes accents as marks beside the letter: Caf'e, Soufl`e.
GCIDE_MARKS = str.maketrans("", "", "'`^\"~*")
# The regular forms WordNet's morphology accepts for a lemma of each part of speech, by ending.
WORDNET_FORMS = {"noun": ("s",), "verb": ("s", "d", "ing"), "adj": ("r", "st"), "adv": ()}


# A file of each source, and the Debian package that installs it.
PACKAGES = (
    (os.path.join(SCOWL_DIR, "english-words.10"), "scowl"),
    (WEB2, "miscfiles"),
    (PLAIN_LISTS[1], "wamerican"),
    (PLAIN_LISTS[2], "wbritish"),
    (GCIDE_INDEX, "dict-gcide"),
    (os.path.join(WORDNET_DIR, "data.noun"), "wordnet-base"),
    (HUNSPELL[0] + ".dic", "hunspell-en-us"),
    (HUNSPELL[1] + ".dic", "hunspell-en-gb"),
)


def missing_packages():
    return [f"{path} is missing: apt-get install {package}"
            for path, package in PACKAGES if not os.path.isfile(path)]


def read_lines(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        return [line.strip() for line in source]


def gcide_headwords():
    """Every headword, in lowercase: Webster's 1913 capitalises them all, so the case says nothing."""
    return {line.split("\t")[0].translate(GCIDE_MARKS).lower() for line in read_lines(GCIDE_INDEX)}


def wordnet_words():
    """Every lemma WordNet writes in lowercase, its listed irregular forms and its regular forms."""
    words = set()
    for part in WORDNET_PARTS:
        lemmas = set()
        for line in read_lines(os.path.join(WORDNET_DIR, f"data.{part}")):
            fields = line.split()
            if len(fields) < 5 or len(fields[0]) != 8:
                continue  # the licence at the head of the file; synsets begin at an 8-digit offset
            for index in range(int(fields[3], 16)):
                lemmas.add(re.sub(r"\(.*\)$", "", fields[4 + 2 * index]))
        endings = WORDNET_FORMS[part]
        for lemma in lemmas:
            words.update(form for form in regular_forms(lemma) if endings and form.endswith(endings))
        words |= lemmas
        words |= {line.split()[0] for line in read_lines(os.path.join(WORDNET_DIR, f"{part}.exc"))}
    return words


def hunspell_affixes(aff_path):
    """{flag: (is a prefix, combines with suffixes, [(strip, add, condition)])}."""
    affixes = {}
    for line in read_lines(aff_path):
        fields = line.split()
        if len(fields) < 4 or fields[0] not in ("PFX", "SFX"):
            continue
        is_prefix, flag = fields[0] == "PFX", fields[1]
        if flag not in affixes:
            affixes[flag] = (is_prefix, fields[2] == "Y", [])
            continue
        strip = "" if fields[2] == "0" else fields[2]
        add = fields[3].split("/")[0]
        condition = fields[4] if len(fields) > 4 else "."
        pattern = re.compile(f"^{condition}" if is_prefix else f"{condition}$")
        affixes[flag][2].append((strip, "" if add == "0" else add, pattern))
    return affixes


def hunspell_words(base):
    """Every form a Hunspell dictionary accepts: its stems and their affixed forms."""
    affixes = hunspell_affixes(base + ".aff")
    words = set()
    for line in read_lines(base + ".dic")[1:]:
        stem, _, flags = line.split(maxsplit=1)[0].partition("/") if line else ("", "", "")
        words.add(stem)
        suffixed = [stem]
        for flag in flags:
            is_prefix, _, rules = affixes.get(flag, (True, False, []))
            for strip, add, pattern in rules if not is_prefix else []:
                if pattern.search(stem) and stem.endswith(strip):
                    form = stem[:len(stem) - len(strip)] + add
                    words.add(form)
                    if affixes[flag][1]:
                        suffixed.append(form)
        for flag in flags:
            is_prefix, combines, rules = affixes.get(flag, (False, False, []))
            for strip, add, pattern in rules if is_prefix else []:
                for form in suffixed if combines else [stem]:
                    if pattern.search(form) and form.startswith(strip):
                        words.add(add + form[len(strip):])
    return words


def read_references(named):
    """Every word of 3 to 8 letters that a dictionary made apart from SCOWL holds in lowercase.

    GCIDE cannot tell a name from a word, so it vouches only for words that SCOWL does not also
    list as `named`: names, capitalised words and abbreviations (Jurassic, Kleenex).
    """
    words = (gcide_headwords() - named) | wordnet_words()
    for path in PLAIN_LISTS:
        words.update(read_lines(path))
    for base in HUNSPELL:
        words |= hunspell_words(base)
    return {word for word in words if WORD_FORM.match(word)}


def read_web2():
    return set(read_lines(WEB2))
