#!/usr/bin/env bash
# Builds the fuzz targets of the readers of foreign input with clang (libFuzzer, ASan, UBSan) into
# build-fuzz/ and runs each from its corpus in tests/fixtures/fuzz/ for SECONDS (default 10).
# New inputs found go to a temporary folder, never into the repository; a crash stops with its input.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=${FUZZ_BUILD_DIR:-build-fuzz}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
CC=clang-16 CXX=clang++-16 cmake -S . -B "$build" -G Ninja -DGS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "${BUILD_JOBS:-2}"

found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
status=0
for corpus in tests/fixtures/fuzz/*/; do
    target=$(basename "$corpus")
    mkdir -p "$found/$target"
    echo "fuzz: $target for ${seconds} s"
    if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$found/$target/" "$found/$target" "$corpus" \
        2>"$found/$target.log"; then
        grep -E "ERROR|SUMMARY|Test unit written|==[0-9]+==" "$found/$target.log" | head -40 >&2
        for crash in "$found/$target"/crash-* "$found/$target"/timeout-* "$found/$target"/oom-*; do
            [ -f "$crash" ] && { echo "fuzz: $target failed on:" >&2; head -c 2000 "$crash" | od -c | head -20 >&2; }
        done
        status=1
    fi
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$found/$target.log" | sed "s/^/fuzz: $target /"
done
exit "$status"
