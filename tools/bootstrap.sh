#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# As root it installs what is missing; as another user it prints the command and stops.
set -euo pipefail

packages=(g++ cmake make pkg-config python3 libgtest-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsodium-dev nlohmann-json3-dev
  fonts-dejavu-core scowl miscfiles dict-gcide wordnet-base hunspell-en-us hunspell-en-gb
  wamerican wbritish xvfb xauth xdotool libxdamage-dev x11-apps)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  echo "zestwick: these Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root, then run the command again:" >&2
  echo "  sudo sh -c '$command'" >&2
  exit 1
fi
echo "zestwick: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
