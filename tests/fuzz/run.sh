#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while (default 600 s; FUZZ_SECONDS).
# Seeds: the text seeds here, and for the bundle reader the bundles of a release build.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/fuzz"
seconds=${FUZZ_SECONDS:-600}
# shellcheck source=../../scripts/deps.sh
source "$root/scripts/deps.sh"
vantle_install_deps clang
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTLE_FUZZ=ON -DVANTLE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_object_tree fuzz_bundle_reader fuzz_skeleton
work="$build/corpus"
mkdir -p "$work/object_tree" "$work/bundle_reader" "$work/skeleton" "$build/artifacts"
cp -n "$root"/tests/fuzz/corpus/object_tree/* "$work/object_tree/"
cp -n "$root"/tests/fuzz/corpus/skeleton/* "$work/skeleton/"
if [ -d "$root/build/release/StreamingAssets/Android" ]; then
    # The small bundles only: the font makes every run slow without reaching new code.
    for b in config component entity layout sprite; do
        cp -n "$root/build/release/StreamingAssets/Android/$b" "$work/bundle_reader/" || true
    done
fi
# A bundle with each kind of entry the test types give.
python3 - "$work/bundle_reader/kinds.zip" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("Assets/T/a.png", b"PNG")
    z.writestr("Assets/T/c.asset", '{"type": "TestConfig", "fields": {"rows": [{"name": "x", "price": 1}], "icon": {"asset": "Assets/T/a.png"}, "next": {"asset": "Assets/T/c.asset"}}}')
    z.writestr("Assets/T/p.prefab", '{"name": "P", "components": [{"type": "Probe", "fields": {"art": {"asset": "Assets/T/a.png"}, "target": {"ref": "K"}}}], "children": [{"name": "K"}]}')
    z.writestr("Assets/T/n.txt", "note")
PY
for target in object_tree bundle_reader skeleton; do
    echo "== fuzz_$target for ${seconds}s"
    "$build/tests/fuzz/fuzz_$target" "$work/$target" -max_total_time="$seconds" \
        -rss_limit_mb=2048 -max_len=65536 -close_fd_mask=2 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" 2>&1 | tail -20
done
