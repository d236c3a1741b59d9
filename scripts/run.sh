#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
# Extra arguments go to the game, e.g. scripts/run.sh --screen 720x1280
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
vantle_install_deps

cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --target vantle
exec "$root/build/release/app/vantle" "$@"
