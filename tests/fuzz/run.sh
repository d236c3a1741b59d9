#!/usr/bin/env bash
# Builds the fuzz targets with clang, replays each target's corpus, then fuzzes each for a while.
#   tests/fuzz/run.sh                  CI: 20 s a target (FUZZ_SECONDS to change it)
#   FUZZ_SECONDS=600 tests/fuzz/run.sh a longer run
#   tests/fuzz/run.sh skeleton json_record   only these targets
# Seeds: the files under tests/fuzz/corpus/<target>/, and for the bundle reader the small bundles
# of a release build when there is one plus a bundle made here. Findings go to build/fuzz/artifacts.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/fuzz"
seconds=${FUZZ_SECONDS:-20}
all=(object_tree bundle_reader skeleton scenario_script ad_settings ads_config revenue_queue
     json_record)
targets=("${@:-${all[@]}}")
# shellcheck source=../../scripts/deps.sh
source "$root/scripts/deps.sh"
vantle_install_deps clang
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTLE_FUZZ=ON -DVANTLE_BUILD_BENCH=OFF \
    -DVANTLE_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" --target vantle_fuzz_targets
work="$build/corpus"
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    if [ -d "$root/tests/fuzz/corpus/$target" ]; then
        cp -n "$root/tests/fuzz/corpus/$target"/* "$work/$target/"
    fi
done
if [ -d "$root/build/release/StreamingAssets/Android" ]; then
    # The small bundles only: the font makes every run slow without reaching new code.
    for b in config component entity layout sprite; do
        cp -n "$root/build/release/StreamingAssets/Android/$b" "$work/bundle_reader/" 2>/dev/null || true
    done
fi
# A bundle with each kind of entry the test types and the real loaders take.
python3 - "$work/bundle_reader/kinds.zip" <<'PY'
import sys, zipfile, zlib, struct
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(b"\0" + b"\xff" * 8 + b"\0" + b"\x80" * 8)) + chunk(b"IEND", b""))
wav = (b"RIFF" + struct.pack("<I", 36 + 8) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, 8000, 16000, 2, 16)
       + b"data" + struct.pack("<I", 8) + b"\0\1\0\2\0\3\0\4")
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("Assets/T/a.png", png)
    z.writestr("Assets/T/a.png.meta", '{"pivot": [0.5, 0], "pixelsPerUnit": 100, "border": [1, 1, 1, 1]}')
    z.writestr("Assets/T/s.wav", wav)
    z.writestr("Assets/T/c.asset", '{"type": "TestConfig", "fields": {"rows": [{"name": "x", "price": 1}], "icon": {"asset": "Assets/T/a.png"}, "next": {"asset": "Assets/T/c.asset"}}}')
    z.writestr("Assets/T/p.prefab", '{"name": "P", "components": [{"type": "Probe", "fields": {"art": {"asset": "Assets/T/a.png"}, "target": {"ref": "K"}}}], "children": [{"name": "K"}]}')
    z.writestr("Assets/T/n.txt", "note")
PY
failed=0
for target in "${targets[@]}"; do
    binary="$build/tests/fuzz/fuzz_$target"
    flags=(-rss_limit_mb=2048 -max_len=65536 -close_fd_mask=3 -artifact_prefix="$build/artifacts/$target-")
    echo "== fuzz_$target: replaying $(find "$work/$target" -type f | wc -l) inputs"
    if ! "$binary" "${flags[@]}" -runs=0 "$work/$target" >"$build/$target-replay.log" 2>&1; then
        tail -30 "$build/$target-replay.log"; failed=1; continue
    fi
    echo "== fuzz_$target: fuzzing for ${seconds}s"
    if ! "$binary" "${flags[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work/$target" \
        >"$build/$target.log" 2>&1; then
        tail -40 "$build/$target.log"; failed=1; continue
    fi
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/$target.log" | tr '\n' ' '
    echo
done
exit "$failed"
