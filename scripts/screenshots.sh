#!/usr/bin/env bash
# Takes the screenshots the README shows, in the real window at the phone size:
# docs/screenshots/{home,attack,win,fail,shop}.png. Needs the Release build (scripts/run.sh or
# scripts/test.sh makes it); without an X display it runs under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"
fi
game="$root/build/release/app/vantle"
out="$root/docs/screenshots"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each run starts as a new player would: fresh saves, the first level.
run() {
    local name="$1"
    shift
    printf '%s\n' "$@" quit >"$work/$name.txt"
    rm -rf "$work/data"
    SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --script "$work/$name.txt"
}

run won "wait 3" "screenshot $out/home.png" "click LevelEntrance" "wait 1" "draw-hint" \
    "wait 2" "screenshot $out/attack.png" "wait 5" "screenshot $out/win.png"
# A short line far from the character: the attackers get through.
run lost "wait 3" "click LevelEntrance" "wait 1" "draw -4,6 -3,6" "wait 8" \
    "screenshot $out/fail.png"
run shop "wait 3" "click SkinButton" "wait 1" "screenshot $out/shop.png"
echo "Screenshots in $out"
