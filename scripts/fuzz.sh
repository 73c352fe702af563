#!/usr/bin/env bash
# Real fuzzing of the readers of foreign input: installs clang 16 with its libFuzzer and sanitizer
# runtimes when missing, builds the fuzz targets under ASan and UBSan into build-fuzz/ and runs each
# for SECONDS (default 60) from its seeds in tests/fixtures/fuzz/<Target>/.
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]
# What the fuzzer learns stays in build-fuzz/corpus/, failing inputs go to build-fuzz/artifacts/, each
# run's output to build-fuzz/logs/; nothing is written into the repository. A failure ends with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD_DIR:-build-fuzz}
bash scripts/install-deps.sh --fuzz
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
CC=clang-16 CXX=clang++-16 cmake -S . -B "$build" -G Ninja -DGS_FUZZ=ON -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$build" --parallel "${BUILD_JOBS:-2}"

export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/outside-leaks.supp"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || for seeds in tests/fixtures/fuzz/*/; do targets+=("$(basename "$seeds")"); done
status=0
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/artifacts/$target" "$build/logs"
    log="$build/logs/$target.log"
    echo "fuzz: $target for $seconds s"
    if ! QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len="${FUZZ_MAX_LEN:-65536}" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target/" "$build/corpus/$target" "tests/fixtures/fuzz/$target" \
        >"$log" 2>&1; then
        grep -E "ERROR|SUMMARY|Test unit written" "$log" | head -20 >&2
        status=1
    fi
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$log" | sed "s/^/fuzz: $target /"
done
exit "$status"
