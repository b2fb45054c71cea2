#!/usr/bin/env bash
# The real window under Xvfb: see it open as tall as fits, click "Press to start", watch the intro
# and the loading screen play into the main menu, then minimise and restore the window. Checked from
# the game's --trace file.
# Usage: window_e2e.sh ZESTWICK_EXECUTABLE. Exit 77 (skipped) where Xvfb or xdotool is missing.
set -uo pipefail
exe=$1
source "$(dirname "$0")/xvfb_common.sh"
need_tools Xvfb xdotool python3
fail() {
  echo "FAILED: $*" >&2
  echo "--- trace ---" >&2
  cat "$work/trace.jsonl" >&2 2>/dev/null
  exit 1
}

start_xvfb 90 190 720x1280

# A sanitizer build would report the exit leaks of the system libraries that SDL loads and unloads
# (D-Bus, X11), which it cannot name; the unit tests check the game's own code for leaks.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
"$exe" --seed 3 --data-dir "$work/data" --trace "$work/trace.jsonl" >"$work/game.log" 2>&1 &
game=$!

# Waits until the trace holds an entry for which the Python expression `test` (on `e`) is true.
wait_for() {
  local test=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    python3 - "$work/trace.jsonl" "$test" <<'PY' && return 0
import json, sys
try:
    entries = [json.loads(line) for line in open(sys.argv[1])]
except OSError:
    sys.exit(1)
sys.exit(0 if any(eval(sys.argv[2], {}, {"e": e}) for e in entries) else 1)
PY
    kill -0 "$game" 2>/dev/null || fail "the game ended early: $(cat "$work/game.log")"
    sleep 0.1
  done
  return 1
}

wait_for 'e["event"] == "position" and e["held"]' 20 || fail "the game never held"
wait_for 'e["event"] == "position" and e["held"] and e["position"] == 3' 1 ||
  fail "the game does not hold on its start screen (position 3)"

window=$(xdotool search --sync --name '^Zestwick$' | head -n 1)
[[ -n "$window" ]] || fail "no window named Zestwick"
eval "$(xdotool getwindowgeometry --shell "$window")" # X Y WIDTH HEIGHT
# A portrait window as tall as fits on the 720 x 1280 screen: 92 % of its height.
[[ $HEIGHT -eq $((1280 * 92 / 100)) ]] || fail "the window opened at ${WIDTH} x ${HEIGHT}, not as tall as fits"
# "Press to start" is centred at (270, 604) of the 540 x 960 canvas, which is letterboxed in the window.
read -r clickX clickY < <(python3 -c "
w, h = $WIDTH, $HEIGHT
s = min(w / 540, h / 960)
print(int($X + (w - 540 * s) / 2 + 270 * s), int($Y + (h - 960 * s) / 2 + 604 * s))")
xdotool mousemove --sync "$clickX" "$clickY" click 1

wait_for 'e["event"] == "position" and e["held"] and e["position"] == 159' 30 ||
  fail "the main menu did not hold at 159 after the click at $clickX,$clickY"

# Without a window manager on Xvfb, minimising a window is unmapping it.
xdotool windowunmap --sync "$window"
sleep 0.5
xdotool windowmap --sync "$window"
sleep 0.5

python3 - "$work/trace.jsonl" <<'PY' || fail "the trace does not tell the run expected"
import json, sys
entries = [json.loads(line) for line in open(sys.argv[1])]
entered = [e["position"] for e in entries if e["event"] == "position" and not e["held"]]
taps = [e for e in entries if e["event"] == "tap"]
menu = next(i for i, e in enumerate(entries) if e["event"] == "position" and e["held"] and e["position"] == 159)
after = [e["event"] for e in entries[menu + 1:] if e["event"] in ("deactivate", "activate")]
checks = {
    "one tap, on startappx": [t["object"] for t in taps] == ["startappx"] and taps[0]["reached"],
    "the intro played (5 to 69)": all(p in entered for p in range(5, 70)),
    "the loading screen played (70 to 128)": all(p in entered for p in range(70, 129)),
    "the menu entrance played (129 to 159)": all(p in entered for p in range(129, 160)),
    "minimise and restore: one deactivation, then one activation": after == ["deactivate", "activate"],
}
for name, ok in checks.items():
    print(("ok   " if ok else "FAIL ") + name)
sys.exit(0 if all(checks.values()) else 1)
PY

kill -TERM "$game" # SDL turns it into a quit event
wait "$game"
status=$?
game=""
[[ $status -eq 0 ]] || fail "the game exited with status $status: $(cat "$work/game.log")"
echo "window end-to-end: passed"
