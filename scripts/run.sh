#!/usr/bin/env bash
# The main job: installs what is missing, builds, and starts the guest screen beside a simulated POS
# terminal (a local RabbitMQ and the terminal simulator, both stopped when the guest screen exits).
# The guest screen is paired with the simulator through its command line; arguments given here are
# passed to it instead (a pairing JSON payload, possibly split over several arguments).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

build=${BUILD_DIR:-build}
broker_dir=$build/demo-broker
sim_log=$build/demo-sim.log
sim_pid=""

stop_demo() {
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    bash scripts/test-broker.sh stop "$broker_dir" >/dev/null || true
}
trap stop_demo EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

bash scripts/test-broker.sh start "$broker_dir" --fresh
"$build/tools/terminal-sim/guest-screen-terminal-sim" "$broker_dir/broker.env" >"$sim_log" 2>&1 &
sim_pid=$!

# The simulator prints its pairing payload once it is listening.
payload=""
for _ in $(seq 300); do
    payload=$(sed -n 's/^Pairing payload: //p' "$sim_log")
    [ -n "$payload" ] && break
    if ! kill -0 "$sim_pid" 2>/dev/null; then
        cat "$sim_log" >&2
        echo "run: the terminal simulator did not start" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$payload" ]; then
    echo "run: the terminal simulator printed no pairing payload (see $sim_log)" >&2
    exit 1
fi
cat "$sim_log"
echo "run: the terminal simulator goes on writing to $sim_log"

# On a desktop the guest screen opens as a normal window; without a display it runs offscreen.
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    export GUEST_SCREEN_WINDOW=${GUEST_SCREEN_WINDOW:-1280x800}
else
    echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the guest screen runs offscreen"
    export QT_QPA_PLATFORM=offscreen
fi

[ $# -gt 0 ] || set -- "$payload"
mkdir -p "$build/demo-home"
home=$(cd "$build/demo-home" && pwd)
status=0
GUEST_SCREEN_HOME=$home "$build/src/guest-screen" "$@" || status=$?
exit "$status"
