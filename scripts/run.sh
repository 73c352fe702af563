#!/usr/bin/env bash
# The main job: installs what is missing, builds the program and the terminal simulator, and starts the
# guest screen beside a simulated POS terminal (a local RabbitMQ and the simulator, both stopped when the
# guest screen exits). The guest screen is paired with the simulator through its command line.
#
#   run.sh [--scenario FILE] [PAIRING-JSON...]
#
# --scenario plays FILE instead of the built-in order demo; other arguments go to the guest screen instead
# of the simulator's pairing payload. Lines typed here go to the simulator as fault commands.
set -euo pipefail

sim_args=()
if [ "${1:-}" = "--scenario" ]; then
    [ $# -ge 2 ] || { echo "run: --scenario needs a file" >&2; exit 2; }
    sim_args+=(--scenario "$(realpath "$2")")
    shift 2
fi
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh --target guest-screen guest-screen-terminal-sim

build=${BUILD_DIR:-build}
broker_dir=$build/demo-broker
sim_log=$build/demo-sim.log
screen_log=$build/demo-screen.log
commands=$build/demo-commands
sim_pid=""
tail_pid=""
screen_pid=""

stop_demo() {
    for pid in "$screen_pid" "$tail_pid" "$sim_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    exec 3>&- 2>/dev/null || true
    rm -f "$commands"
    bash scripts/test-broker.sh stop "$broker_dir" >/dev/null || true
}
trap stop_demo EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if ! bash scripts/test-broker.sh start "$broker_dir" --fresh; then
    echo "run: the local RabbitMQ broker did not start (the reason is above), so the demo cannot run" >&2
    exit 1
fi

# The simulator reads its fault commands from a FIFO that this script feeds with the lines typed here,
# because the guest screen runs meanwhile and the terminal stays this script's.
rm -f "$commands"
mkfifo "$commands"
"$build/tools/terminal-sim/guest-screen-terminal-sim" "$broker_dir/broker.env" "${sim_args[@]}" \
    <"$commands" >"$sim_log" 2>&1 &
sim_pid=$!
exec 3>"$commands"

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
# From here on the simulator's lines (steps sent, faults) show here as they come.
tail -n +1 -f "$sim_log" &
tail_pid=$!

# On a desktop the guest screen opens as a normal window; without a display it runs offscreen.
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    export GUEST_SCREEN_WINDOW=${GUEST_SCREEN_WINDOW:-1280x800}
else
    echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the guest screen runs offscreen"
    export QT_QPA_PLATFORM=offscreen
fi
echo "run: the guest screen writes its log to $screen_log; close its window or press Ctrl+C to stop"

[ $# -gt 0 ] || set -- "$payload"
mkdir -p "$build/demo-home"
home=$(cd "$build/demo-home" && pwd)
GUEST_SCREEN_HOME=$home "$build/src/guest-screen" "$@" </dev/null >"$screen_log" 2>&1 &
screen_pid=$!

# Typed lines go to the simulator until the guest screen ends; without a terminal, just wait for it.
while kill -0 "$screen_pid" 2>/dev/null; do
    if read -r -t 1 line; then
        printf '%s\n' "$line" >&3
    elif [ $? -le 128 ]; then
        break
    fi
done
status=0
wait "$screen_pid" || status=$?
screen_pid=""
if [ "$status" -ne 0 ]; then
    echo "run: the guest screen ended with status $status; the end of its log:" >&2
    tail -n 20 "$screen_log" >&2
fi
exit "$status"
