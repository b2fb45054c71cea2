"""What tools/check_includes.py finds in a tree of rooms: includes and calls that point up."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import check_includes  # noqa: E402

# A sound little tree: the entry on top calls a screen through the screen's own header.
SOUND = {
    "core/Game.h": "#pragma once\nnamespace zestwick {\nclass Game {\npublic:\n    void tick();\n};\n}\n",
    "core/Game.cpp": '#include "core/Game.h"\nnamespace zestwick {\nvoid Game::tick() {}\n}\n',
    "game/Screens.h": "#pragma once\nnamespace zestwick {\nclass Game;\nvoid registerBootScreen(Game& game);\n}\n",
    "game/BootScreen.cpp": '#include "game/Screens.h"\n#include "core/Game.h"\n'
                           "namespace zestwick {\nnamespace {\nvoid boot(Game&) {}\n}\n"
                           "void registerBootScreen(Game& game) { boot(game); }\n}\n",
    "app/PositionActions.cpp": '#include "game/Screens.h"\nnamespace zestwick {\n'
                               "void registerPositionActions(Game& game) { registerBootScreen(game); }\n}\n",
}


def faults_of(files):
    with tempfile.TemporaryDirectory() as repository:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(repository, path)), exist_ok=True)
            with open(os.path.join(repository, path), "w", encoding="utf-8") as out:
                out.write(text)
        return check_includes.misplaced_includes(repository)


class IncludesAndCalls(unittest.TestCase):
    def test_a_sound_tree_has_no_fault(self):
        self.assertEqual(faults_of(SOUND), [])

    def test_an_include_of_a_higher_room_is_named(self):
        tree = dict(SOUND)
        tree["core/Game.cpp"] = '#include "core/Game.h"\n#include "game/Screens.h"\n'
        faults = faults_of(tree)
        self.assertEqual(len(faults), 1)
        self.assertIn("core/Game.cpp:2: core/ includes game/Screens.h", faults[0])

    def test_sdl_outside_the_window_is_named(self):
        tree = dict(SOUND)
        tree["game/Draw.cpp"] = "#include <SDL.h>\n"
        self.assertIn("game/ includes SDL.h", " ".join(faults_of(tree)))

    def test_a_declaration_of_what_a_higher_room_defines_is_a_hidden_call_up(self):
        for where, declaration in [
            ("core/Registry.h", "void registerBootScreen(Game& game);"),
            ("core/Registry.cpp", "void registerBootScreen(\n    Game& game);\nvoid all(Game& g) { registerBootScreen(g); }"),
            ("core/Registry.h", "std::function<bool(int)> registerBootScreen(Game&) noexcept;"),
        ]:
            with self.subTest(where=where, declaration=declaration):
                tree = dict(SOUND)
                tree[where] = "namespace zestwick {\n" + declaration + "\n}\n"
                faults = faults_of(tree)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(f"{where}:2: core/ declares the function registerBootScreen, which only game/ defines",
                              faults[0])

    def test_a_class_declared_low_and_defined_high_is_a_hidden_call_up(self):
        tree = dict(SOUND)
        tree["game/Screen.h"] = "namespace zestwick {\nstruct Screen final : Base {\n    int x;\n};\n}\n"
        tree["core/Uses.h"] = "namespace zestwick {\nstruct Screen;\n}\n"
        self.assertIn("core/ declares the class Screen, which only game/ defines", " ".join(faults_of(tree)))

    def test_what_a_file_keeps_to_itself_and_what_comments_say_are_no_calls(self):
        tree = dict(SOUND)
        tree["core/Local.cpp"] = ("namespace zestwick {\nnamespace {\nvoid boot(Game&);\n}\n"
                                  "static void registerBootScreen(Game&);\n"
                                  "// void registerBootScreen(Game& game);\n"
                                  'const char* text = "void registerBootScreen(Game& game);";\n}\n')
        tree["game/Other.cpp"] = "namespace zestwick {\nnamespace {\nvoid boot(Game&) {}\n}\n}\n"
        self.assertEqual(faults_of(tree), [])

    def test_a_declaration_of_what_its_own_or_a_lower_room_defines_is_sound(self):
        tree = dict(SOUND)
        tree["game/Calls.cpp"] = "namespace zestwick {\nclass Game;\nvoid registerBootScreen(Game& game);\n}\n"
        tree["app/Calls.cpp"] = "namespace zestwick {\nclass Game;\n}\n"
        self.assertEqual(faults_of(tree), [])


if __name__ == "__main__":
    unittest.main()
