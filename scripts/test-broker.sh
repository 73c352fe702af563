#!/usr/bin/env bash
# A private RabbitMQ broker on loopback for the integration tests, every file under one folder.
#
#   test-broker.sh start DIR [--fresh]   start (or restart on the same ports) and wait until ready
#   test-broker.sh stop DIR              stop by PID (SIGTERM, then SIGKILL if it hangs)
#   test-broker.sh pause|resume DIR      freeze or thaw the broker process (SIGSTOP / SIGCONT)
#   test-broker.sh kill DIR              end the broker at once (SIGKILL), as a crash would
#
# On success DIR/broker.env holds AMQP_HOST, AMQP_PORT, AMQP_VHOST, AMQP_USER and AMQP_PASSWORD.
# The broker listens on 127.0.0.1; GS_TEST_BROKER_ADDRESS=0.0.0.0 opens it to every interface, which
# only a network namespace of the tests' own may ask for (scripts/test-netns.sh).
# Any failure exits non-zero with the reason on stderr; nothing is skipped.
set -euo pipefail

RABBIT_BIN=/usr/lib/rabbitmq/bin
VHOST=guest-screen-test
USER_NAME=guest-screen-test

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

broker_pid() {
    [ -s "$pid_file" ] || return 1
    local pid
    pid=$(cat "$pid_file")
    kill -0 "$pid" 2>/dev/null || return 1
    echo "$pid"
}

# Listening sockets only: a restart must not trip over its own connections in TIME_WAIT.
port_in_use() { ss -Htln "sport = :$1" | grep -q .; }
port_freed() {
    for _ in $(seq 100); do
        port_in_use "$1" || return 0
        sleep 0.1
    done
    return 1
}

# Below the usual ephemeral range, and unused in any state, so client sockets cannot collide.
free_port() {
    local port
    for _ in $(seq 200); do
        port=$((20000 + RANDOM % 12000))
        ss -Htan "sport = :$port" | grep -q . || { echo "$port"; return 0; }
    done
    die "no free port found on 127.0.0.1"
}

# The node's environment; the CLI tools need the same HOME (cookie) and node name.
broker_env() {
    export HOME=$dir/home
    export RABBITMQ_NODENAME=$NODE_NAME
    export RABBITMQ_NODE_IP_ADDRESS=${GS_TEST_BROKER_ADDRESS:-127.0.0.1}
    export RABBITMQ_NODE_PORT=$AMQP_PORT
    export RABBITMQ_DIST_PORT=$DIST_PORT
    export ERL_EPMD_ADDRESS=127.0.0.1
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

start() {
    [ -x "$RABBIT_BIN/rabbitmq-server" ] || die "rabbitmq-server is not installed (run scripts/install-deps.sh)"
    # A broker left behind by an interrupted run of the same folder is ours to end.
    if broker_pid >/dev/null; then stop; fi
    if [ "$fresh" = "--fresh" ]; then
        rm -rf "$dir/mnesia" "$dir/log" "$dir/home" "$env_file"
    fi
    # A restart keeps the address, so clients configured before the stop find the broker again.
    if [ -s "$env_file" ]; then
        # shellcheck disable=SC1090
        . "$env_file"
    else
        AMQP_PORT=$(free_port)
        DIST_PORT=$(free_port)
        [ "$DIST_PORT" != "$AMQP_PORT" ] || DIST_PORT=$(free_port)
        AMQP_PASSWORD=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
        NODE_NAME=gs-test-$AMQP_PORT@localhost
    fi
    # A node killed a moment ago may hold its ports a little longer (10 s at most).
    port_freed "$AMQP_PORT" || die "port $AMQP_PORT on 127.0.0.1 is taken"
    port_freed "$DIST_PORT" || die "port $DIST_PORT on 127.0.0.1 is taken"

    mkdir -p "$dir/home" "$dir/mnesia" "$dir/log"
    : >"$dir/rabbitmq.conf"
    echo '[].' >"$dir/enabled_plugins"
    echo '[].' >"$dir/advanced.config"
    : >"$dir/rabbitmq-env.conf"
    rm -f "$pid_file"
    broker_env

    # Detached and with every stream redirected, so the caller (CTest) does not wait for it.
    setsid nohup "$RABBIT_BIN/rabbitmq-server" >"$dir/log/console.log" 2>&1 </dev/null &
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
        if pid=$(broker_pid); then kill -KILL "$pid" || true; fi
        kill -KILL "$server_pid" 2>/dev/null || true
        exit 1
    fi

    # Accounts live in the data folder, so a restart finds them; a fresh folder gets them once,
    # in one CLI call (each call starts an Erlang VM, which is slow on a busy machine).
    if [ ! -e "$dir/mnesia/accounts-created" ]; then
        definitions >"$dir/definitions.json"
        ctl import_definitions "$dir/definitions.json" >/dev/null
        touch "$dir/mnesia/accounts-created"
    fi

    cat >"$env_file" <<EOF
AMQP_HOST=127.0.0.1
AMQP_PORT=$AMQP_PORT
AMQP_VHOST=$VHOST
AMQP_USER=$USER_NAME
AMQP_PASSWORD=$AMQP_PASSWORD
DIST_PORT=$DIST_PORT
NODE_NAME=$NODE_NAME
EOF
    echo "test-broker: ready on 127.0.0.1:$AMQP_PORT (PID $(cat "$pid_file"), folder $dir)"
}

stop() {
    local pid
    if ! pid=$(broker_pid); then
        echo "test-broker: no broker running from $dir"
        return 0
    fi
    kill -CONT "$pid" 2>/dev/null || true
    kill -TERM "$pid"
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || { echo "test-broker: stopped PID $pid"; rm -f "$pid_file"; return 0; }
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    rm -f "$pid_file"
    die "the broker (PID $pid) ignored SIGTERM for 30 s and was killed"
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
kill)
    signal KILL
    rm -f "$pid_file"
    ;;
*) usage ;;
esac
