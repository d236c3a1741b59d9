#!/usr/bin/env bash
# Builds the fuzz targets with clang, replays each target's corpus, then fuzzes each for a while.
#   tests/fuzz/run.sh                  CI: 20 s a target, four targets at a time (FUZZ_SECONDS
#                                      and FUZZ_PARALLEL to change them)
#   FUZZ_SECONDS=600 tests/fuzz/run.sh a longer run
#   tests/fuzz/run.sh skeleton json_record   only these targets
# Seeds: the files under tests/fuzz/corpus/<target>/, and for the bundle reader the small bundles
# of a release build when there is one plus a bundle made here. Findings go to build/fuzz/artifacts.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/fuzz"
seconds=${FUZZ_SECONDS:-20}
all=(object_tree bundle_reader skeleton scenario_script ad_settings ads_config revenue_queue
     json_record app_links store_open saved_texts options)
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
    # The small bundles only: the ui bundle's font and the sprite bundle's pictures are over the
    # input size, and the thirty layouts of the layout bundle made each run ten times slower with
    # nothing new reached (their types are the game's, unknown here; the object tree target
    # covers the prefab reader).
    for b in config component entity; do
        cp -n "$root/build/release/StreamingAssets/Android/$b" "$work/bundle_reader/" 2>/dev/null || true
    done
fi
# A bundle with each kind of entry the test types and the real loaders take, a font and an Ogg
# Vorbis sound among them (each as small as its reader takes).
python3 - "$work/bundle_reader/kinds.zip" <<'PY'
import sys, zipfile, zlib, struct
def be(fmt, *values):
    return struct.pack(">" + fmt, *values)
def font():
    # A TrueType font of one glyph, a square for "A".
    head = be("IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 0, 1000, 0, 0, 0, 0, 500, 700,
              0, 8, 2, 0, 0)
    hhea = be("IhhhHhhhhhh4hhH", 0x10000, 800, -200, 0, 600, 0, 0, 600, 1, 0, 0, 0, 0, 0, 0, 0, 2)
    maxp = be("IHHHHHHHHHHHHHH", 0x10000, 2, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    square = (be("hhhhhHH", 1, 100, 0, 500, 700, 3, 0) + bytes([1, 1, 1, 1])
              + be("hhhhhhhh", 100, 0, 400, 0, 0, 700, 0, -700))
    square += b"\0" * (len(square) % 2)
    segments = be("HHHHHhhHH", 0x41, 0xFFFF, 0, 0x41, 0xFFFF, 1 - 0x41, 1, 0, 0)
    cmap = be("HHHHI", 0, 1, 3, 1, 12) + be("HHHHHHH", 4, 14 + len(segments), 0, 4, 4, 1, 0) + segments
    tables = {b"cmap": cmap, b"glyf": square, b"head": head, b"hhea": hhea,
              b"hmtx": be("HhHh", 600, 0, 600, 100), b"loca": be("HHH", 0, 0, len(square) // 2),
              b"maxp": maxp}
    out, body = be("IHHHH", 0x10000, len(tables), 64, 2, len(tables) * 16 - 64), b""
    for tag, data in sorted(tables.items()):
        padded = data + b"\0" * (-len(data) % 4)
        checksum = sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF
        out += tag + be("III", checksum, 12 + 16 * len(tables) + len(body), len(data))
        body += padded
    return out + body
def ogg():
    # The first and the last page of an Ogg Vorbis stream: what its length is read from.
    def page(granule, packet):
        return (b"OggS\0\0" + struct.pack("<qIII", granule, 1, 0, 0) + bytes([1, len(packet)])
                + packet)
    ident = b"\x01vorbis" + struct.pack("<IBIiiiBB", 0, 2, 22050, 0, 0, 0, 0xB8, 1)
    return page(0, ident) + page(44100, b"\0" * 20)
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
    z.writestr("Assets/T/f.ttf", font())
    z.writestr("Assets/T/o.ogg", ogg())
PY
# Replays the target's inputs, then fuzzes it; the figures or the failure go to its log.
fuzz_one() {
    local target=$1 binary="$build/tests/fuzz/fuzz_$1"
    local flags=(-rss_limit_mb=2048 -max_len=65536 -close_fd_mask=3
                 -artifact_prefix="$build/artifacts/$target-")
    if ! "$binary" "${flags[@]}" -runs=0 "$work/$target" >"$build/$target-replay.log" 2>&1; then
        echo "== fuzz_$target: replaying its inputs failed"; tail -30 "$build/$target-replay.log"
        return 1
    fi
    if ! "$binary" "${flags[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work/$target" \
        >"$build/$target.log" 2>&1; then
        echo "== fuzz_$target: a finding"; tail -40 "$build/$target.log"
        return 1
    fi
    echo "== fuzz_$target: ${seconds}s, corpus of $(find "$work/$target" -type f | wc -l):" \
        "$(grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/$target.log" |
           tr '\n' ' ')"
}
# FUZZ_PARALLEL targets at a time (4 unless told), each on one core.
parallel=${FUZZ_PARALLEL:-4}
failed=0
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$parallel" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    fuzz_one "$target" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"
