#!/usr/bin/env python3
"""Checks that every include of the game's code points down through its rooms, never up, and that
no room reaches up without an include either.

    python3 tools/check_includes.py    names each include or call that points up; exit 1 if there is one

A room may include itself and any lower room, and only the window's own folder, platform/sdl/,
includes SDL. A room may also not declare a free function or a class that only a room of its own
rank or higher defines: such a declaration is a call up that no include shows (the registry of
screens once reached the screens that way). Declarations and definitions are matched by name, at
namespace scope; what a file keeps to itself (an anonymous namespace, a static function) is left
out. Tests, benchmarks and tools stand outside the rooms and may include anything.
Standard library only.
"""

import os
import re
import sys

# Lowest first; rooms of one rank do not include each other.
ROOM_RANKS = {
    "platform": 0,
    "core": 1,
    "layout": 2,
    "wordlists": 2,
    "store": 3,
    "achievements": 4,
    "game": 5,
    "app": 6,
}

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"(([a-z]+)/[^"]+)"')
SDL_INCLUDE = re.compile(r'^\s*#\s*include\s+[<"](SDL[^>"]*)[>"]')
WINDOW_FOLDER = "platform/sdl/"

# What a file holds that is not code: comments, string and character literals, preprocessor lines.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|^[ \t]*#[^\n]*',
                      re.DOTALL | re.MULTILINE)
# What comes before a statement's first parenthesis, and the name just before it.
FUNCTION = re.compile(r'^([^(]*?)([A-Za-z_]\w*)\s*\(')
TEMPLATE_ARGUMENTS = re.compile(r'<[^<>]*>')
CLASS_DECLARATION = re.compile(r'^(?:class|struct)\s+([A-Za-z_]\w*)$')
CLASS_DEFINITION = re.compile(r'^(?:template\s*<[^{]*>\s*)?(?:class|struct)\s+([A-Za-z_]\w*)(?:\s+final)?\s*(?::[^:].*)?$',
                              re.DOTALL)
NOT_A_FUNCTION = re.compile(r'^(?:using|typedef|return|static_assert|friend|template\s*<[^>]*>\s*(?:class|struct))\b')


def blank(match):
    """The text of a match with everything but its line breaks blanked, so that line numbers stay."""
    return re.sub(r"[^\n]", " ", match.group(0))


def function_name(statement):
    """The name of the free function a namespace-scope statement declares or defines, or None: the
    unqualified name before its first parenthesis, after a return type."""
    if NOT_A_FUNCTION.match(statement):
        return None
    while TEMPLATE_ARGUMENTS.search(statement):
        statement = TEMPLATE_ARGUMENTS.sub("", statement)
    match = FUNCTION.match(statement)
    if not match or "=" in match.group(1) or not match.group(1).strip() or match.group(1).endswith((":", "~")):
        return None
    return match.group(2)


def declarations_and_definitions(text):
    """The functions and classes that a source file declares and defines at namespace scope, outside
    anonymous namespaces: (declared, defined), each a list of (kind, name, line)."""
    code = NOT_CODE.sub(blank, text)
    declared, defined = [], []
    scopes = []  # for each open brace: "namespace", "anonymous" or "other"
    statement_start = 0

    def at_namespace_scope():
        return all(scope == "namespace" for scope in scopes)

    def line_of(offset):
        return code.count("\n", 0, offset) + 1

    for at, character in enumerate(code):
        if character not in "{};":
            continue
        statement = " ".join(code[statement_start:at].split())
        start = statement_start + len(code[statement_start:at]) - len(code[statement_start:at].lstrip())
        statement_start = at + 1
        if character == "}":
            if scopes:
                scopes.pop()
            continue
        if character == "{":
            namespace = re.match(r'^(?:inline\s+)?namespace\b\s*([\w:]*)$', statement)
            if namespace:
                scopes.append("namespace" if namespace.group(1) else "anonymous")
                continue
            if re.match(r'^extern$', statement):
                scopes.append("namespace")
                continue
            if at_namespace_scope() and not statement.startswith("static "):
                klass = CLASS_DEFINITION.match(statement)
                name = None if klass else function_name(statement)
                if klass:
                    defined.append(("class", klass.group(1), line_of(start)))
                elif name:
                    defined.append(("function", name, line_of(start)))
            scopes.append("other")
            continue
        if not at_namespace_scope():
            continue
        klass = CLASS_DECLARATION.match(statement)
        if klass:
            declared.append(("class", klass.group(1), line_of(start)))
            continue
        name = function_name(statement)
        if name and not statement.startswith("static "):
            declared.append(("function", name, line_of(start)))
    return declared, defined


def room_sources(repository):
    """Every source file of every room, as (room, path relative to the repository)."""
    for room in sorted(ROOM_RANKS):
        for folder, _, files in os.walk(os.path.join(repository, room)):
            for file_name in sorted(files):
                if file_name.endswith((".h", ".cpp")):
                    yield room, os.path.relpath(os.path.join(folder, file_name), repository)


def misplaced_includes(repository):
    """Every include that reaches a higher room or a room of the same rank, or SDL outside the
    window's folder, and every declaration of what only such a room defines, as sentences."""
    faults = []
    declarations = []  # (room, path, kind, name, line)
    definers = {}      # (kind, name) -> the rooms that define it
    for room, path in room_sources(repository):
        with open(os.path.join(repository, path), encoding="utf-8") as source:
            text = source.read()
        for number, line in enumerate(text.splitlines(), start=1):
            sdl = SDL_INCLUDE.match(line)
            if sdl and not path.startswith(WINDOW_FOLDER):
                faults.append(f"{path}:{number}: {room}/ includes {sdl.group(1)}, which only the window may")
            match = PROJECT_INCLUDE.match(line)
            if not match or match.group(2) not in ROOM_RANKS:
                continue
            included, target = match.group(1), match.group(2)
            if target == room or ROOM_RANKS[target] < ROOM_RANKS[room]:
                continue
            faults.append(f"{path}:{number}: {room}/ includes {included}, which is not below it")
        declared, defined = declarations_and_definitions(text)
        declarations += [(room, path, kind, name, line) for kind, name, line in declared]
        for kind, name, _ in defined:
            definers.setdefault((kind, name), set()).add(room)
    for room, path, kind, name, line in declarations:
        rooms = definers.get((kind, name), set())
        if not rooms or any(ROOM_RANKS[other] < ROOM_RANKS[room] or other == room for other in rooms):
            continue
        higher = ", ".join(f"{other}/" for other in sorted(rooms))
        faults.append(f"{path}:{line}: {room}/ declares the {kind} {name}, which only {higher} defines: "
                      "a call up that no include shows")
    return faults


def main():
    repository = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = misplaced_includes(repository)
    for fault in faults:
        print(f"check_includes: {fault}", file=sys.stderr)
    if faults:
        print("Move the shared piece down to the lowest room its users share, or the caller up above what it"
              " calls; only platform/sdl/ sees SDL.", file=sys.stderr)
        return 1
    print("check_includes: every include and call points down, and only the window includes SDL.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
