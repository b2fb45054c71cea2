# Shared by the end-to-end tests of the real window, sourced after `set -uo pipefail`:
#   need_tools TOOL...           exits 77 (skipped), saying why, when one is missing
#   start_xvfb FIRST LAST SIZE   an Xvfb of the test's own on a free display number from FIRST to
#                                LAST (so that parallel runs do not meet), its screen SIZE; sets DISPLAY
# `work` is a scratch folder; it, the Xvfb and the game whose process id is in `game` go at exit.

need_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed; tools/bootstrap.sh (run by make test) installs it" >&2
      exit 77
    fi
  done
}

work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
  [[ -n "$game" ]] && kill "$game" 2>/dev/null
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() {
  local first=$1 last=$2 size=$3 number
  for number in $(seq "$first" "$last"); do
    [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
    Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$number ]] && break; sleep 0.1; done
    if kill -0 "$xvfb" 2>/dev/null && [[ -e /tmp/.X11-unix/X$number ]]; then
      export DISPLAY=":$number"
      return 0
    fi
    xvfb=""
  done
  echo "FAILED: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
  exit 1
}
