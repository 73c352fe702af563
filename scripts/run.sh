#!/usr/bin/env bash
# The main job: installs what is missing, builds the program and the terminal simulator, and starts the
# guest screen beside a simulated POS terminal (a local RabbitMQ and the simulator, both stopped when the
# guest screen exits). The guest screen is paired with the simulator through its command line.
#
#   run.sh [--scenario FILE] [--screenshots DIR] [PAIRING-JSON...]
#
# --scenario plays FILE instead of the built-in order demo; other arguments go to the guest screen instead
# of the simulator's pairing payload. Lines typed here go to the simulator as fault commands.
# --screenshots plays the scenario once offscreen with short steps, writes a picture of each step into
# DIR (NN-SCENE.png, replacing earlier ones) and ends; it reads nothing from the terminal.
set -euo pipefail

# A free port, so demos in other checkouts can run at the same time; the guest screen is pointed at it.
sim_args=(--port 0)
shots=""
while [ $# -gt 0 ]; do
    case "$1" in
    --scenario)
        [ $# -ge 2 ] || { echo "run: --scenario needs a file" >&2; exit 2; }
        sim_args+=(--scenario "$(realpath "$2")")
        shift 2
        ;;
    --screenshots)
        [ $# -ge 2 ] || { echo "run: --screenshots needs a folder" >&2; exit 2; }
        shots=$(realpath -m "$2")
        shift 2
        ;;
    *) break ;;
    esac
done
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
# Screenshots and the scene log come from the program's twin with the probes (tools/probed-screen).
program=src/guest-screen
if [ -n "$shots" ] || [ -n "${GUEST_SCREEN_SCENE_LOG:-}" ]; then
    program=tools/guest-screen-probed
fi

bash scripts/install-deps.sh
bash scripts/build.sh --target "$(basename "$program")" guest-screen-terminal-sim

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
# The first thing the expression `$1` prints for a line of the simulator's output, waiting for it up to
# `$2` seconds (a bound against hanging); fails when the time runs out or a program has ended.
simulator_says() {
    local value
    for _ in $(seq $(($2 * 2))); do
        value=$(sed -n "$1" "$sim_log" | head -n 1)
        if [ -n "$value" ]; then
            echo "$value"
            return 0
        fi
        kill -0 "$screen_pid" 2>/dev/null && kill -0 "$sim_pid" 2>/dev/null || return 1
        sleep 0.5
    done
    return 1
}

# The guest screen writes a picture of each step it draws; the simulator says when its one round is over.
take_screenshots() {
    local steps count
    if ! steps=$(simulator_says 's|^Step 1/\([0-9]*\) .*|\1|p' 120); then
        echo "run: the guest screen never got the scenario's first step; the end of its log:" >&2
        tail -n 20 "$screen_log" >&2
        exit 1
    fi
    if ! simulator_says 's/^Scenario played once: .*/done/p' $((steps * 4 + 60)) >/dev/null; then
        echo "run: the scenario's round did not end (see $sim_log and $screen_log)" >&2
        exit 1
    fi
    # The last step's picture may still be on its way.
    for _ in $(seq 20); do
        count=$(find "$shots" -maxdepth 1 -name '[0-9][0-9]*-*.png' | wc -l)
        [ "$count" -lt "$steps" ] || break
        sleep 0.5
    done
    if [ "$count" -ne "$steps" ]; then
        echo "run: $count pictures for $steps steps in $shots; the guest screen's log $screen_log says why" >&2
        exit 1
    fi
    echo "run: $steps pictures, one per step, in $shots"
}

trap stop_demo EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if ! bash scripts/test-broker.sh start "$broker_dir" --fresh; then
    echo "run: the local RabbitMQ broker did not start (the reason is above), so the demo cannot run" >&2
    exit 1
fi

if [ -n "$shots" ]; then
    # Each step stays long enough for its pictures (the guest screen waits up to 2 s for them).
    sim_args+=(--once --step-time 3000)
    "$build/tools/terminal-sim/guest-screen-terminal-sim" "$broker_dir/broker.env" "${sim_args[@]}" \
        </dev/null >"$sim_log" 2>&1 &
    sim_pid=$!
else
    # The simulator reads its fault commands from a FIFO that this script feeds with the lines typed here,
    # because the guest screen runs meanwhile and the terminal stays this script's.
    rm -f "$commands"
    mkfifo "$commands"
    "$build/tools/terminal-sim/guest-screen-terminal-sim" "$broker_dir/broker.env" "${sim_args[@]}" \
        <"$commands" >"$sim_log" 2>&1 &
    sim_pid=$!
    exec 3>"$commands"
fi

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
sim_url=$(sed -n 's/^Terminal simulator: auth, payloads and terminals services on //p' "$sim_log")
export GUEST_SCREEN_AUTH_BASE_URL=$sim_url GUEST_SCREEN_PAYLOADS_BASE_URL=$sim_url GUEST_SCREEN_TERMINALS_BASE_URL=$sim_url
# From here on the simulator's lines (steps sent, faults) show here as they come.
tail -n +1 -f "$sim_log" &
tail_pid=$!

# On a desktop the guest screen opens as a normal window; without a display, or for screenshots, it runs
# offscreen.
if [ -n "$shots" ]; then
    export QT_QPA_PLATFORM=offscreen GUEST_SCREEN_WINDOW=${GUEST_SCREEN_WINDOW:-1280x800}
    export GUEST_SCREEN_SCREENSHOTS=$shots
    mkdir -p "$shots"
    rm -f "$shots"/[0-9][0-9]*-*.png
    echo "run: the guest screen runs offscreen and writes a picture of each step into $shots"
elif [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    export GUEST_SCREEN_WINDOW=${GUEST_SCREEN_WINDOW:-1280x800}
else
    echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the guest screen runs offscreen"
    export QT_QPA_PLATFORM=offscreen
fi
[ -n "$shots" ] || echo "run: the guest screen writes its log to $screen_log; close its window or press Ctrl+C to stop"

[ $# -gt 0 ] || set -- "$payload"
mkdir -p "$build/demo-home"
home=$(cd "$build/demo-home" && pwd)
GUEST_SCREEN_HOME=$home "$build/$program" "$@" </dev/null >"$screen_log" 2>&1 &
screen_pid=$!

if [ -n "$shots" ]; then
    take_screenshots
    exit 0
fi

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
