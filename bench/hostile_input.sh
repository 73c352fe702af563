#!/usr/bin/env bash
# Runs each heavy or hostile input against the built guest screen (its twin with the probes,
# tools/probed-screen; offscreen, paired with the terminal simulator over a private broker on loopback) and
# prints one table row per case.
#   bench/hostile_input.sh [CASE...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
BUILD_JOBS=${BUILD_JOBS:-1} bash scripts/build.sh --target guest-screen-probed hostile_input_bench
broker_dir=$build/hostile-broker
trap 'bash scripts/test-broker.sh stop "$broker_dir" >/dev/null || true' EXIT
bash scripts/test-broker.sh start "$broker_dir" --fresh >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/hostile_input_bench" "$broker_dir/broker.env" "$build/tools/guest-screen-probed" "$@"
