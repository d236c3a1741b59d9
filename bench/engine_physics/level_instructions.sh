#!/usr/bin/env bash
# Instructions of one level of each program in the physics level bench, counted by callgrind
# (valgrind) after one level to warm up, with the wall-time medians of a plain run beside them.
#   bench/engine_physics/level_instructions.sh [build dir, default build/release] [pairs, default 41]
set -euo pipefail
build=${1:-build/release}
pairs=${2:-41}
bench="$build/bench/engine_physics/vantle_engine_physics_level_bench"
[ -x "$bench" ] || { echo "error: $bench is not built" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "error: valgrind is not installed" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
declare -A counted
for program in ours raw "raw quads"; do
    file="$out/${program// /_}.out"
    valgrind --tool=callgrind --callgrind-out-file="$file" --collect-atstart=no \
        --toggle-collect='*MeasuredLevel*' "$bench" --only "$program" >/dev/null 2>&1
    counted[$program]=$(awk '/^(summary|totals):/ {print $2; exit}' "$file")
done

"$bench" --pairs "$pairs"
echo "callgrind, instructions of one level"
for program in ours raw "raw quads"; do
    awk -v name="$program" -v n="${counted[$program]}" -v raw="${counted[raw]}" \
        'BEGIN { printf "  %-10s %12d  %.3fx raw\n", name, n, n / raw }'
done
