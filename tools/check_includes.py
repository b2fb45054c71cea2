#!/usr/bin/env python3
"""Checks that every include of the game's code points down through its rooms, never up.

    python3 tools/check_includes.py    names each include that points up; exit 1 if there is one

A room may include itself and any lower room, and only the window's own folder, platform/sdl/,
includes SDL. Tests, benchmarks and tools stand outside the rooms and may include anything.
Standard library only.
"""

import os
import re
import sys

# Lowest first; rooms of one rank do not include each other.
ROOM_RANKS = {
    "platform": 0,
    "layout": 1,
    "wordlists": 1,
    "app": 2,
    "store": 3,
    "achievements": 4,
    "game": 5,
}

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"(([a-z]+)/[^"]+)"')
SDL_INCLUDE = re.compile(r'^\s*#\s*include\s+[<"](SDL[^>"]*)[>"]')
WINDOW_FOLDER = "platform/sdl/"


def misplaced_includes(repository):
    """Every include that reaches a higher room or a room of the same rank, or SDL outside the
    window's folder, as sentences."""
    faults = []
    for room in sorted(ROOM_RANKS):
        for folder, _, files in os.walk(os.path.join(repository, room)):
            for file_name in sorted(files):
                if not file_name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, file_name), repository)
                with open(os.path.join(repository, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, start=1):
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
    return faults


def main():
    repository = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = misplaced_includes(repository)
    for fault in faults:
        print(f"check_includes: {fault}", file=sys.stderr)
    if faults:
        print("Move the shared piece down to the lowest room its users share; only platform/sdl/ sees SDL.",
              file=sys.stderr)
        return 1
    print("check_includes: every include points down, and only the window includes SDL.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
