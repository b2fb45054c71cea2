#!/usr/bin/env python3
"""Checks that every include of the game's code points down through its rooms, never up.

    python3 tools/check_includes.py    names each include that points up; exit 1 if there is one

A room may include itself and any lower room. Tests, benchmarks and tools stand outside the rooms
and may include anything. Standard library only.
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


def upward_includes(repository):
    """Every include that reaches a higher room or a room of the same rank, as sentences."""
    faults = []
    for room in sorted(ROOM_RANKS):
        for folder, _, files in os.walk(os.path.join(repository, room)):
            for file_name in sorted(files):
                if not file_name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, file_name), repository)
                with open(os.path.join(repository, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, start=1):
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
    faults = upward_includes(repository)
    for fault in faults:
        print(f"check_includes: {fault}", file=sys.stderr)
    if faults:
        print("Move the shared piece down to the lowest room its users share.", file=sys.stderr)
        return 1
    print("check_includes: every include points down.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
