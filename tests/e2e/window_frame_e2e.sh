#!/usr/bin/env bash
# The real window under Xvfb shows, pixel for pixel, what the headless driver's PNG shots show: its
# start screen at 540 x 960 is captured with xwd and must equal one of the shots of the start screen
# over the background's whole loop. Usage: window_frame_e2e.sh ZESTWICK_EXECUTABLE.
# Exit 77 (skipped) where Xvfb, xdotool or xwd is missing.
set -uo pipefail
exe=$1
source "$(dirname "$0")/xvfb_common.sh"
need_tools Xvfb xdotool xwd python3
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# On a screen 1044 high the window opens at the canvas's own 540 x 960.
start_xvfb 191 290 1280x1044
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" # see window_e2e.sh

"$exe" --seed 3 --data-dir "$work/window-data" --trace "$work/trace.jsonl" >"$work/game.log" 2>&1 &
game=$!
for _ in $(seq 200); do
  grep -q '"held":true,"position":3' "$work/trace.jsonl" 2>/dev/null && break
  kill -0 "$game" 2>/dev/null || fail "the game ended early: $(cat "$work/game.log")"
  sleep 0.1
done
grep -q '"held":true,"position":3' "$work/trace.jsonl" 2>/dev/null || fail "the game never held on its start screen"
window=$(xdotool search --sync --name '^Zestwick$' | head -n 1)
[[ -n "$window" ]] || fail "no window named Zestwick"
sleep 1 # a few frames drawn
xwd -id "$window" -silent >"$work/window.xwd" || fail "xwd could not capture the window"

# The same start screen headless, one shot a tick over the background's loop of 90 pictures.
mkdir "$work/shots"
{
  echo run
  for tick in $(seq 0 89); do echo "shot $work/shots/$tick.png"; echo tick; done
} | "$exe" --headless --seed 3 --data-dir "$work/headless-data" --script - >"$work/headless.log" 2>&1 ||
  fail "the headless shots failed: $(cat "$work/headless.log")"

python3 - "$work/window.xwd" "$work/shots" <<'PY' || fail "the window's frame is none of the headless shots"
import os, struct, sys, zlib

def xwd_pixels(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    size, width, height, bits, line = header[0], header[4], header[5], header[11], header[12]
    order, colours = header[7], header[19]
    if bits != 32:
        sys.exit(f"the capture has {bits} bits a pixel, not 32")
    start = size + colours * 12
    pixel = "<I" if order == 0 else ">I"
    rows = []
    for y in range(height):
        row = data[start + y * line:start + y * line + width * 4]
        rows.append([v & 0xFFFFFF for (v,) in struct.iter_unpack(pixel, row)])
    return width, height, rows

def png_rows(path):
    """The rows of an 8-bit RGB or RGBA PNG, one at a time, as 0xRRGGBB."""
    data = open(path, "rb").read()
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    channels = {2: 3, 6: 4}[colour]
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * channels
    previous = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        yield [line[i] << 16 | line[i + 1] << 8 | line[i + 2] for i in range(0, stride, channels)]
        previous = line

width, height, window = xwd_pixels(sys.argv[1])
if (width, height) != (540, 960):
    sys.exit(f"the window is {width} x {height}, not the canvas's 540 x 960")
best = (-1, "")
for name in sorted(os.listdir(sys.argv[2]), key=lambda n: int(n.split(".")[0])):
    # A shot of another picture differs from the first rows on: read on only while the rows agree.
    same = 0
    for window_row, shot_row in zip(window, png_rows(os.path.join(sys.argv[2], name))):
        if window_row != shot_row:
            break
        same += 1
    if same == height:
        print(f"the window shows headless shot {name}, pixel for pixel")
        sys.exit(0)
    best = max(best, (same, name))
sys.exit(f"the closest headless shot, {best[1]}, agrees in its first {best[0]} rows of {height}")
PY
echo "window frame end-to-end: passed"
