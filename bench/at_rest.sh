#!/usr/bin/env bash
# The built guest screen at rest (its twin with the probes, tools/probed-screen; offscreen, paired with the
# terminal simulator over a private broker on loopback) beside a bare Qt Quick window, in one run; prints
# one table.
#   bench/at_rest.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
BUILD_JOBS=${BUILD_JOBS:-1} bash scripts/build.sh --target guest-screen-probed at_rest_bench at_rest_anchor
broker_dir=$build/at-rest-broker
trap 'bash scripts/test-broker.sh stop "$broker_dir" >/dev/null || true' EXIT
bash scripts/test-broker.sh start "$broker_dir" --fresh >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/at_rest_bench" "$broker_dir/broker.env" "$build/tools/guest-screen-probed" \
  "$build/bench/at_rest_anchor"
