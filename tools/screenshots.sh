#!/usr/bin/env bash
# Writes a PNG of every screen of the game, played headless from a fixed seed on a fresh store:
#   tools/screenshots.sh [ZESTWICK_EXECUTABLE [OUTPUT_FOLDER]]     (make screenshots builds and runs it)
# One round is scripted here, to the letter choice of the second; screenshots_game.py then plays a
# whole game on its own store for the award pop-up, the end of the game and the achievement screens.
set -euo pipefail
exe=${1:-build/release/zestwick}
out=${2:-build/screenshots}
mkdir -p "$out"
rm -f "$out"/*.png
data=$(mktemp -d)
played=$(mktemp -d)
trap 'rm -rf "$data" "$played"' EXIT

"$exe" --headless --seed 5 --data-dir "$data" --script - <<SCRIPT
run
tick 10 # the title letters have popped in
shot $out/01-start.png
tap startappx
tick 24
shot $out/02-title-intro.png
tick 50
shot $out/03-loading.png
tick 40
shot $out/04-loading-word-total.png
tick 22
shot $out/05-menu-entrance.png
run
shot $out/06-main-menu.png
tap startgame
tick 6
shot $out/07-new-game.png
tick 26
shot $out/08-round-header.png
run
shot $out/09-letter-choice.png
tap Vowel
tick 2
shot $out/10-vowel-pressed.png
tick 8
tap helpxx
shot $out/11-help.png
tap helpclearx
tap Consonant
tap Vowel
tap Consonant
tap Consonant
tap Vowel
tap Consonant
tap Consonant
run
tick 8
shot $out/12-word-screen.png
tap button_1
tap Submit
tick 6
shot $out/13-too-short.png
tick 40
tap Reset
tap button_2
tap button_8
tap button_7
tap button_6
tap Submit
tick 6
shot $out/14-not-a-word.png
tick 40
tap helpxx2
shot $out/15-word-help.png
tap helpclearx2
# H, U, G of the seeded rack make "hug"
tap button_5
tap button_1
tap button_2
tap Submit
tick 25
shot $out/16-score-count-up.png
run
shot $out/17-score-screen.png
tap continueit
tick 5
shot $out/18-round-handover.png
run
shot $out/19-second-round.png
SCRIPT
"$(dirname "$0")/screenshots_game.py" "$exe" "$(dirname "$0")/../wordlists" "$out" "$played"
ls "$out"/*.png
