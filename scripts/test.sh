#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   scripts/test.sh             Release build
#   scripts/test.sh --sanitize  also the ASan+UBSan build
#   scripts/test.sh --fuzz      then the fuzz targets (clang): each corpus replayed, each target
#                               fuzzed for 20 s (tests/fuzz/run.sh; FUZZ_SECONDS for longer)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
vantle_install_deps

presets=(release)
fuzz=0
for arg in "$@"; do
    case "$arg" in
        --sanitize) presets+=(asan) ;;
        --fuzz) fuzz=1 ;;
        *) echo "unknown option: $arg" >&2; exit 2 ;;
    esac
done

cd "$root"
jobs="$(nproc)"
for preset in "${presets[@]}"; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$jobs"
done
if [ "$fuzz" = 1 ]; then
    echo "== fuzz targets"
    bash "$root/tests/fuzz/run.sh"
fi
