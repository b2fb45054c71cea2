"""The rules by which tools/make_wordlists.py reads SCOWL and ranks its words."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import make_wordlists  # noqa: E402
import word_sources  # noqa: E402


class Folding(unittest.TestCase):
    def test_accents_and_letters_fold_to_plain_letters(self):
        for written, plain in [
            ("café", "cafe"), ("attachés", "attaches"), ("façade", "facade"), ("señor", "senor"),
            ("naïveté", "naivete"), ("crème", "creme"), ("smørgåsbord", "smorgasbord"),
            ("encyclopædia", "encyclopaedia"), ("œuvre", "oeuvre"), ("cafe", "cafe"),
        ]:
            with self.subTest(written=written):
                self.assertEqual(word_sources.fold(written), plain)

    def test_folded_words_take_their_place_and_ligatures_yield_to_plain_spellings(self):
        lists = {
            "english-words.10": ["café", "attachés"],
            "english-words.35": ["fæces", "œdema"],
            "english-words.60": ["cafe", "faeces", "résumé", "Zürich"],
            "english_variant_1-words.20": ["souffle"],
            "english-words.50": ["soufflé"],
            "english-proper-names.50": ["Patrick", "Zürich"],
            "english-abbreviations.50": ["mph"],
        }
        with tempfile.TemporaryDirectory() as directory:
            for name, words in lists.items():
                with open(os.path.join(directory, name), "w", encoding="utf-8") as out:
                    out.write("".join(word + "\n" for word in words))
            places, named = word_sources.read_scowl(directory)
        self.assertEqual(places["cafe"], (10, 0))
        self.assertEqual(places["attaches"], (10, 0))
        self.assertEqual(places["resume"], (60, 0))
        self.assertEqual(places["souffle"], (20, 1))  # the more common place wins, variant or not
        self.assertEqual(places["faeces"], (60, 0))  # SCOWL's own plain spelling
        self.assertEqual(places["oedema"], (35, 0))  # no plain spelling: the ligature's place
        self.assertNotIn("zurich", places)  # capitalised words are no words of the lists
        self.assertEqual(named, {"patrick", "zurich", "mph"})


class FamilyForms(unittest.TestCase):
    def test_regular_forms(self):
        for base, forms, not_forms in [
            ("bake", {"bakes", "baked", "baking", "baker"}, {"bakeing"}),
            ("cry", {"cries", "cried", "crier", "criest"}, {"cryed"}),
            ("play", {"plays", "played", "playing"}, {"plaies", "plaied"}),
            ("stop", {"stops", "stopped", "stopping", "stopper"}, set()),
            ("box", {"boxes", "boxed", "boxing"}, {"boxxed"}),
        ]:
            with self.subTest(base=base):
                self.assertLessEqual(forms, word_sources.regular_forms(base))
                self.assertFalse(not_forms & word_sources.regular_forms(base))

    def test_links_join_a_base_and_its_forms_both_ways(self):
        links = make_wordlists.family_links({"gaff", "gaffs", "gaffed", "gaffing", "gaffer", "zap"})
        self.assertEqual(links["gaff"], {"gaffs", "gaffed", "gaffing", "gaffer"})
        self.assertEqual(links["gaffed"], {"gaff"})
        self.assertEqual(links["zap"], set())


class Ranking(unittest.TestCase):
    # Six-letter candidates of one list, with their SCOWL place.
    PLACES = {
        "common": (50, 0), "rarest": (95, 0),
        "dicted": (80, 0),  # a dictionary holds it, and its base comes in
        "dictum": (80, 0),  # a dictionary holds it
        "dictal": (80, 1),  # a dictionary holds it, as a variant
        "kinned": (80, 0),  # no dictionary, but its base comes in
        "lonely": (80, 0),  # nothing vouches for it
        "dict": (50, 0), "kin": (50, 0),
    }
    REFERENCES = {"common", "rarest", "dicted", "dictum", "dictal", "dict", "kin"}

    def ranking(self, taken):
        links = make_wordlists.family_links(self.PLACES.keys())
        return make_wordlists.Ranking(self.PLACES, self.REFERENCES, links, frozenset(taken))

    def test_the_80_level_is_ranked_by_evidence_then_spelling(self):
        ranking = self.ranking(taken={"dict", "kin"})
        words = ["lonely", "kinned", "dictal", "dictum", "dicted", "rarest", "common"]
        self.assertEqual(sorted(words, key=ranking.key),
                         ["common", "dicted", "dictum", "dictal", "kinned", "lonely", "rarest"])

    def test_kin_counts_only_once_it_comes_in(self):
        ranking = self.ranking(taken=set())
        self.assertEqual(ranking.evidence("dicted"), ranking.evidence("dictum"))
        self.assertEqual(ranking.evidence("kinned"), ranking.evidence("lonely"))
        self.assertLess(ranking.evidence("dictum"), ranking.evidence("kinned"))

    def test_a_family_shares_the_tie_break_of_its_base(self):
        places = {word: (80, 0) for word in ("gaff", "gaffs", "gaffed", "gaffing", "zap", "zaps", "zapped")}
        links = make_wordlists.family_links(places.keys())
        ranking = make_wordlists.Ranking(places, set(), links)
        tie_break = {word: ranking.key(word)[3] for word in places}
        self.assertEqual({tie_break[word] for word in ("gaff", "gaffs", "gaffed", "gaffing")},
                         {tie_break["gaff"]})
        self.assertEqual({tie_break["zaps"], tie_break["zapped"]}, {tie_break["zap"]})
        self.assertNotEqual(tie_break["gaff"], tie_break["zap"])


if __name__ == "__main__":
    unittest.main()
