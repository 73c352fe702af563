#!/usr/bin/env bash
# A private RabbitMQ broker on loopback for the integration tests, every file under one folder.
#
#   test-broker.sh start DIR [--fresh]   start (or restart on the same ports) and wait until ready
#   test-broker.sh stop DIR              stop by PID (SIGTERM, then SIGKILL if it hangs)
#   test-broker.sh pause|resume DIR      freeze or thaw the broker process (SIGSTOP / SIGCONT)
#   test-broker.sh kill DIR              end the broker at once (SIGKILL), as a crash would
#
# Each broker has a port mapper (epmd) of its own on a port of its own, started and ended with it, so no
# other Erlang program on the machine can break it or be broken by it. stop and kill return only once
# every process of the broker has ended and none of its ports listens.
# On success DIR/broker.env holds AMQP_HOST, AMQP_PORT, AMQP_VHOST, AMQP_USER and AMQP_PASSWORD, and what
# the CLI tools need: DIST_PORT, EPMD_PORT and NODE_NAME.
# The broker listens on 127.0.0.1; GS_TEST_BROKER_ADDRESS=0.0.0.0 opens it to every interface, which
# only a network namespace of the tests' own may ask for (scripts/test-netns.sh).
# Any failure exits non-zero with the reason on stderr; nothing is skipped.
set -euo pipefail

RABBIT_BIN=/usr/lib/rabbitmq/bin
VHOST=guest-screen-test
USER_NAME=guest-screen-test
# Bound on the wait for a broker's processes to end and its ports to close.
END_SECONDS=30

die() {
    echo "test-broker: $*" >&2
    exit 1
}

usage() { die "usage: $0 start|stop|pause|resume|kill DIR [--fresh]"; }

[ $# -ge 2 ] || usage
command=$1
dir=$2
fresh=${3:-}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

pid_file=$dir/rabbitmq.pid
env_file=$dir/broker.env
# Every process the broker runs (the server, its VM and their helpers, its port mapper) inherits this,
# and no other process has it. A zombie's environment reads empty, so an ended process counts as gone.
marker=GS_TEST_BROKER_FOLDER=$dir

own_pids() { grep -lzxF -- "$marker" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true; }

broker_pid() {
    [ -s "$pid_file" ] || return 1
    local pid
    pid=$(cat "$pid_file")
    grep -qzxF -- "$marker" "/proc/$pid/environ" 2>/dev/null || return 1
    echo "$pid"
}

# Listening sockets only: a restart must not trip over its own connections in TIME_WAIT.
port_in_use() { ss -Htln "sport = :$1" | grep -q .; }

# Below the usual ephemeral range, and unused in any state, so client sockets cannot collide.
free_port() {
    local port
    for _ in $(seq 200); do
        port=$((20000 + RANDOM % 12000))
        case " $* " in *" $port "*) continue ;; esac
        ss -Htan "sport = :$port" | grep -q . || { echo "$port"; return 0; }
    done
    die "no free port found on 127.0.0.1"
}

known_ports() {
    [ -s "$env_file" ] || return 0
    # shellcheck disable=SC1090
    (. "$env_file" && echo "$AMQP_PORT" "$DIST_PORT" "${EPMD_PORT:-}")
}

gone() {
    [ -z "$(own_pids)" ] || return 1
    local port
    for port in $(known_ports); do ! port_in_use "$port" || return 1; done
}

# Signals whatever of the broker still runs, then waits until none of it runs and none of its ports listens.
end_all() {
    local pids
    pids=$(own_pids)
    # shellcheck disable=SC2086
    [ -z "$pids" ] || kill "-$1" $pids 2>/dev/null || true
    for _ in $(seq $((END_SECONDS * 10))); do
        gone && return 0
        sleep 0.1
    done
    gone || die "$END_SECONDS s after SIG$1 the broker in $dir still has processes ($(own_pids | xargs))" \
        "or listening ports (of $(known_ports))"
}

# The node's environment; the CLI tools need the same HOME (cookie), node name and port mapper.
broker_env() {
    export HOME=$dir/home
    export RABBITMQ_NODENAME=$NODE_NAME
    export RABBITMQ_NODE_IP_ADDRESS=${GS_TEST_BROKER_ADDRESS:-127.0.0.1}
    export RABBITMQ_NODE_PORT=$AMQP_PORT
    export RABBITMQ_DIST_PORT=$DIST_PORT
    export ERL_EPMD_ADDRESS=127.0.0.1
    export ERL_EPMD_PORT=$EPMD_PORT
    export RABBITMQ_MNESIA_BASE=$dir/mnesia
    export RABBITMQ_LOG_BASE=$dir/log
    export RABBITMQ_PID_FILE=$pid_file
    export RABBITMQ_CONFIG_FILE=$dir/rabbitmq.conf
    export RABBITMQ_ENABLED_PLUGINS_FILE=$dir/enabled_plugins
    export RABBITMQ_ADVANCED_CONFIG_FILE=$dir/advanced.config
    export RABBITMQ_CONF_ENV_FILE=$dir/rabbitmq-env.conf
}

hex_to_bin() { printf '%b' "$(printf '%s' "$1" | sed 's/../\\x&/g')"; }

# The broker's salted SHA-256 form, base64(salt + sha256(salt + password)), so the password never
# appears on a command line.
password_hash() {
    local salt digest
    salt=$(head -c 4 /dev/urandom | od -An -tx1 | tr -d ' \n')
    digest=$({ hex_to_bin "$salt"; printf '%s' "$1"; } | sha256sum | cut -c1-64)
    hex_to_bin "$salt$digest" | base64 -w0
}

definitions() {
    cat <<JSON
{"users": [{"name": "$USER_NAME", "password_hash": "$(password_hash "$AMQP_PASSWORD")",
            "hashing_algorithm": "rabbit_password_hashing_sha256", "tags": []}],
 "vhosts": [{"name": "$VHOST"}],
 "permissions": [{"user": "$USER_NAME", "vhost": "$VHOST", "configure": ".*", "write": ".*", "read": ".*"}]}
JSON
}

ctl() { "$RABBIT_BIN/rabbitmqctl" -n "$NODE_NAME" "$@"; }

# Written before the broker starts, so that stop and kill know its ports even when the start fails.
write_env() {
    cat >"$env_file" <<EOF
AMQP_HOST=127.0.0.1
AMQP_PORT=$AMQP_PORT
AMQP_VHOST=$VHOST
AMQP_USER=$USER_NAME
AMQP_PASSWORD=$AMQP_PASSWORD
DIST_PORT=$DIST_PORT
EPMD_PORT=$EPMD_PORT
NODE_NAME=$NODE_NAME
EOF
}

# The broker's own port mapper, on loopback only.
start_epmd() {
    command -v epmd >/dev/null || die "epmd is not installed (run scripts/install-deps.sh)"
    env "$marker" setsid epmd -port "$EPMD_PORT" -address 127.0.0.1 >"$dir/log/epmd.log" 2>&1 </dev/null &
    local epmd_pid=$!
    disown "$epmd_pid" # it outlives this script, and its end is no news here
    for _ in $(seq 100); do
        port_in_use "$EPMD_PORT" && return 0
        kill -0 "$epmd_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "test-broker: the port mapper did not listen on 127.0.0.1:$EPMD_PORT" >&2
    cat "$dir/log/epmd.log" >&2 || true
    return 1
}

choose_ports() {
    AMQP_PORT=$(free_port)
    DIST_PORT=$(free_port "$AMQP_PORT")
    EPMD_PORT=$(free_port "$AMQP_PORT" "$DIST_PORT")
    NODE_NAME=gs-test-$AMQP_PORT@localhost
}

# Starts the port mapper and the node on the chosen ports and waits until the node is ready.
launch() {
    for port in "$AMQP_PORT" "$DIST_PORT" "$EPMD_PORT"; do
        if port_in_use "$port"; then
            echo "test-broker: port $port on 127.0.0.1 is taken" >&2
            return 1
        fi
    done
    write_env
    mkdir -p "$dir/home" "$dir/mnesia" "$dir/log"
    : >"$dir/rabbitmq.conf"
    echo '[].' >"$dir/enabled_plugins"
    echo '[].' >"$dir/advanced.config"
    : >"$dir/rabbitmq-env.conf"
    rm -f "$pid_file"
    broker_env
    start_epmd || return 1

    # Detached and with every stream redirected, so the caller (CTest) does not wait for it.
    env "$marker" setsid nohup "$RABBIT_BIN/rabbitmq-server" >"$dir/log/console.log" 2>&1 </dev/null &
    local server_pid=$!

    # Waits for the node, but gives up at once when the server process dies.
    ctl wait --timeout 120 "$pid_file" >"$dir/log/wait.log" 2>&1 &
    local wait_pid=$!
    local ready=1
    while kill -0 "$wait_pid" 2>/dev/null; do
        if ! kill -0 "$server_pid" 2>/dev/null; then
            kill "$wait_pid" 2>/dev/null || true
            break
        fi
        sleep 0.5
    done
    wait "$wait_pid" 2>/dev/null || ready=0
    if [ "$ready" -ne 1 ]; then
        echo "test-broker: the broker did not start; its console output:" >&2
        tail -n 40 "$dir/log/console.log" >&2 || true
        tail -n 20 "$dir/log/wait.log" >&2 || true
    fi
    [ "$ready" -eq 1 ]
}

start() {
    [ -x "$RABBIT_BIN/rabbitmq-server" ] || die "rabbitmq-server is not installed (run scripts/install-deps.sh)"
    # A broker left behind by an interrupted run of the same folder is ours to end.
    [ -z "$(own_pids)" ] || stop
    if [ "$fresh" = "--fresh" ]; then
        rm -rf "$dir/mnesia" "$dir/log" "$dir/home" "$env_file"
    fi
    # A restart keeps the address, so clients configured before the stop find the broker again.
    local restart=0
    if [ -s "$env_file" ]; then
        # shellcheck disable=SC1090
        . "$env_file"
        restart=1
        # A folder from before the port mapper of its own gets one now.
        [ -n "${EPMD_PORT:-}" ] || EPMD_PORT=$(free_port "$AMQP_PORT" "$DIST_PORT")
    else
        choose_ports
        AMQP_PASSWORD=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
    fi
    # Another broker starting at the same moment may take a port found free; a new one tries others.
    local attempt
    for attempt in 1 2 3; do
        launch && break
        end_all KILL
        [ "$restart" -eq 0 ] && [ "$attempt" -lt 3 ] || exit 1
        echo "test-broker: trying other ports" >&2
        rm -rf "$dir/mnesia"
        choose_ports
    done

    # Accounts live in the data folder, so a restart finds them; a fresh folder gets them once,
    # in one CLI call (each call starts an Erlang VM, which is slow on a busy machine).
    if [ ! -e "$dir/mnesia/accounts-created" ]; then
        definitions >"$dir/definitions.json"
        ctl import_definitions "$dir/definitions.json" >/dev/null
        touch "$dir/mnesia/accounts-created"
    fi
    echo "test-broker: ready on 127.0.0.1:$AMQP_PORT (PID $(cat "$pid_file"), folder $dir)"
}

stop() {
    local pid
    if ! pid=$(broker_pid); then
        end_all TERM
        echo "test-broker: no broker running from $dir"
        return 0
    fi
    kill -CONT "$pid" 2>/dev/null || true
    kill -TERM "$pid"
    for _ in $(seq $((END_SECONDS * 10))); do
        broker_pid >/dev/null || break
        sleep 0.1
    done
    if broker_pid >/dev/null; then
        end_all KILL
        rm -f "$pid_file"
        die "the broker (PID $pid) ignored SIGTERM for $END_SECONDS s and was killed"
    fi
    # Its port mapper and any helper left behind.
    end_all TERM
    rm -f "$pid_file"
    echo "test-broker: stopped PID $pid"
}

# As a crash would: the whole VM at once, with its port mapper.
kill_broker() {
    broker_pid >/dev/null || die "no broker running from $dir"
    end_all KILL
    rm -f "$pid_file"
}

signal() {
    local pid
    pid=$(broker_pid) || die "no broker running from $dir"
    kill "-$1" "$pid"
}

case "$command" in
start) start ;;
stop) stop ;;
pause) signal STOP ;;
resume) signal CONT ;;
kill) kill_broker ;;
*) usage ;;
esac
