#!/usr/bin/env bash
# Plays many levels in one headless run and reports its memory along the way: the resident set,
# its peak and the heap in use (the `memory` script command), after the first level, after the
# warm-up and at the end. Exits 1 when the heap grew after the warm-up by more than 1 MiB.
#   scripts/soak.sh            10,000 levels (about three minutes)
#   scripts/soak.sh 500        fewer
# Each level: the solution path drawn by `draw-hint`, half a second of the attack, then Skip
# through a test ad, which loads the next level. (Skipping before the attackers can arrive keeps
# the cycle the same whether the level would have been won or lost.) The figures go to stdout;
# the run's trace stays in build/soak/trace.jsonl.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
levels=${1:-10000}
if ! [[ "$levels" =~ ^[0-9]+$ ]] || [ "$levels" -lt 2 ]; then
    echo "usage: scripts/soak.sh [LEVELS, at least 2]" >&2
    exit 2
fi
# The heap is measured from here on: the first tenth of the run is its warm-up.
warm=$(( levels / 10 > 0 ? levels / 10 : 1 ))
every=$(( levels / 50 > 0 ? levels / 50 : 1 ))

cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --target vantle >/dev/null
work="$root/build/soak"
rm -rf "$work"
mkdir -p "$work"
{
    echo "wait 3"  # the test ads are ready
    echo "click LevelEntrance"
    for ((level = 1; level <= levels; level++)); do
        echo "frames 2"
        echo "draw-hint"
        echo "frames 30"
        if (( level == 1 || level == warm || level % every == 0 || level == levels )); then
            echo "memory"
        fi
        echo "click SkipButton"
        echo "wait 1.5"
    done
} >"$work/script.txt"
start=$(date +%s)
"$root/build/release/app/vantle" --headless --seed 1 --data-dir "$work/data" --ad reward_time=1 \
    --script "$work/script.txt" --trace "$work/trace.jsonl"
echo "$levels levels in $(( $(date +%s) - start )) s"
python3 - "$work/trace.jsonl" "$warm" <<'PY'
import json, sys
path, warm = sys.argv[1], int(sys.argv[2])
played, samples = 0, []
with open(path) as trace:
    for line in trace:
        event = json.loads(line)
        if event["type"] == "status" and event.get("status") == "Attack":
            played += 1
        elif event["type"] == "memory":
            samples.append((played, event))
mib = lambda b: b / (1024 * 1024)
print(f"{'levels':>7} {'resident MiB':>13} {'peak MiB':>9} {'heap MiB':>9}")
for n, e in samples:
    print(f"{n:7d} {mib(e['resident']):13.1f} {mib(e['peak_resident']):9.1f} {mib(e['heap']):9.2f}")
first, end = samples[0][1], samples[-1][1]
warmed = next(e for n, e in samples if n >= warm)
after = [e["heap"] for n, e in samples if n >= warm]
growth = end["heap"] - warmed["heap"]
print(f"peak resident after the first level: {mib(first['peak_resident']):.1f} MiB")
print(f"resident: start {mib(first['resident']):.1f}, warm {mib(warmed['resident']):.1f}, "
      f"end {mib(end['resident']):.1f} MiB")
print(f"heap: start {mib(first['heap']):.2f}, warm {mib(warmed['heap']):.2f}, "
      f"end {mib(end['heap']):.2f} MiB; after the warm-up {mib(min(after)):.2f} to "
      f"{mib(max(after)):.2f} MiB, growth {growth / 1024:+.0f} KiB")
if growth > 1024 * 1024:
    sys.exit(f"the heap grew by {growth / 1024:.0f} KiB after the warm-up")
PY
