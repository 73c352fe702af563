#!/usr/bin/env bash
# Two network namespaces of the tests' own, for a display and its broker on a bad network:
#
#   test-netns.sh up NAME           NAME-broker and NAME-display, joined by two links: the display's link
#                                   (10.213.0.1 broker, 10.213.0.2 display) and the terminal's link, a
#                                   veth pair (10.213.1.1 broker, 10.213.1.2 display)
#   test-netns.sh down NAME         ends what runs in both namespaces and removes them
#   test-netns.sh link NAME STATE   the display's link only: "healthy", "slow" (300 ms round trip and
#                                   5 % loss) or "blackhole" (every packet dropped, no reset)
#   test-netns.sh method NAME       how the slow link gets its latency: "netem" or "vde wirefilter"
#
# The latency comes from tc netem on a veth pair where the kernel has it; elsewhere the display's link is
# two tap devices joined by a VDE hub and a wirefilter (vde-switch, vde-wirefilter), which delays each way
# by half the round trip. Loss and the blackhole are nftables rules in the display's namespace.
# No address outside these namespaces is touched. Needs root (CAP_NET_ADMIN), iproute2 and nftables;
# any failure exits non-zero with the reason on stderr.
set -euo pipefail

ROUND_TRIP_MS=300

die() {
    echo "test-netns: $*" >&2
    exit 1
}

[ $# -ge 2 ] || die "usage: $0 up|down|link|method NAME [STATE]"
command=$1
name=$2
broker=$name-broker
display=$name-display
# Interface names are short (15 characters at most) and named after the namespaces' owner.
link_if=${name}d
terminal_if=${name}t
# The VDE hub's socket, the wirefilter's PID and delay, and the method, for the later commands.
state=${TMPDIR:-/tmp}/$name.netns

in_display() { ip netns exec "$display" "$@"; }

# A probe in a namespace of its own, so nothing else is touched.
netem_support() {
    local probe=${name}probe
    ip netns add "$probe" 2>/dev/null || return 1
    local ok=0
    ip netns exec "$probe" tc qdisc add dev lo root netem delay 1ms 2>/dev/null || ok=1
    ip netns del "$probe"
    return $ok
}

vde_support() { command -v vde_switch >/dev/null && command -v wirefilter >/dev/null && [ -c /dev/net/tun ]; }

# Alive and not a zombie: the reaper of a daemon may be slow.
running() {
    local status
    status=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $status != Z* ]]
}

# Waits up to 10 s for each PID to end.
await_end() {
    local pid
    for pid in "$@"; do
        for _ in $(seq 100); do
            running "$pid" || continue 2
            sleep 0.1
        done
        die "process $pid is still running 10 s after it was told to end"
    done
}

vde_link() {
    ip -n "$display" tuntap add dev "$link_if" mode tap
    ip -n "$broker" tuntap add dev "${link_if}b" mode tap
    # Daemons with their input closed: a VDE tool reading a console or a pipe would end or damage packets.
    in_display vde_switch --hub --tap "$link_if" --sock "$state/hub" --daemon --pidfile "$state/hub.pid" \
        </dev/null >/dev/null 2>&1 || die "vde_switch did not start on $link_if"
    wire 0
}

# Restarts the wirefilter between the hub and the broker's tap with a delay of $1 ms each way.
wire() {
    if [ -s "$state/wire.pid" ]; then
        local pid
        pid=$(cat "$state/wire.pid")
        [ "$(cat "$state/wire.delay")" != "$1" ] || return 0
        kill "$pid" 2>/dev/null || true
        await_end "$pid"
    fi
    rm -f "$state/wire.pid"
    ip netns exec "$broker" wirefilter -v "$state/hub:tap://${link_if}b" -d "$1" --daemon \
        --pidfile "$state/wire.pid" </dev/null >/dev/null 2>&1 || die "wirefilter did not start"
    echo "$1" >"$state/wire.delay"
}

up() {
    command -v ip >/dev/null || die "ip (iproute2) is not installed"
    command -v nft >/dev/null || die "nft (nftables) is not installed"
    local method
    if netem_support; then
        method=netem
    elif vde_support; then
        method="vde wirefilter"
    else
        die "this kernel cannot delay packets (no tc netem) and vde_switch, wirefilter or /dev/net/tun is" \
            "missing (run scripts/install-deps.sh)"
    fi
    ip netns add "$broker" || die "cannot create a network namespace (needs root or CAP_NET_ADMIN)"
    ip netns add "$display"
    rm -rf "$state"
    mkdir -p "$state"
    echo "$method" >"$state/method"
    if [ "$method" = netem ]; then
        ip link add "$link_if" netns "$display" type veth peer name "${link_if}b" netns "$broker"
    else
        vde_link
    fi
    ip link add "$terminal_if" netns "$display" type veth peer name "${terminal_if}b" netns "$broker"
    ip -n "$broker" addr add 10.213.0.1/24 dev "${link_if}b"
    ip -n "$display" addr add 10.213.0.2/24 dev "$link_if"
    ip -n "$broker" addr add 10.213.1.1/24 dev "${terminal_if}b"
    ip -n "$display" addr add 10.213.1.2/24 dev "$terminal_if"
    for ns in "$broker" "$display"; do ip -n "$ns" link set lo up; done
    ip -n "$broker" link set "${link_if}b" up
    ip -n "$broker" link set "${terminal_if}b" up
    ip -n "$display" link set "$link_if" up
    ip -n "$display" link set "$terminal_if" up
    in_display nft add table inet badlink
    in_display nft add chain inet badlink in '{ type filter hook input priority 0; }'
    in_display nft add chain inet badlink out '{ type filter hook output priority 0; }'
}

down() {
    # Whatever was started in the namespaces (the broker, its port mapper, the VDE hub and wirefilter) ends
    # with them.
    local pids
    pids=$({ ip netns pids "$broker" && ip netns pids "$display"; } 2>/dev/null || true)
    if [ -n "$pids" ]; then
        # shellcheck disable=SC2086
        kill -KILL $pids 2>/dev/null || true
        # shellcheck disable=SC2086
        await_end $pids
    fi
    ip netns del "$display" 2>/dev/null || true
    ip netns del "$broker" 2>/dev/null || true
    rm -rf "$state"
}

drop_rule() { in_display nft add rule inet badlink "$1" "$2" "$link_if" "${@:3}"; }

# A delay of $1 ms on the round trip.
delay() {
    if [ "$(cat "$state/method")" = netem ]; then
        in_display tc qdisc del dev "$link_if" root 2>/dev/null || true
        [ "$1" -eq 0 ] || in_display tc qdisc add dev "$link_if" root netem delay "${1}ms"
    else
        wire $(($1 / 2))
    fi
}

link() {
    [ -s "$state/method" ] || die "no namespaces named $name are up"
    in_display nft flush table inet badlink
    case "$1" in
    healthy) delay 0 ;;
    slow)
        delay "$ROUND_TRIP_MS"
        drop_rule in iifname numgen random mod 100 '<' 5 drop
        drop_rule out oifname numgen random mod 100 '<' 5 drop
        ;;
    blackhole)
        delay 0
        drop_rule in iifname drop
        drop_rule out oifname drop
        ;;
    *) die "unknown link state: $1" ;;
    esac
}

case "$command" in
up) up ;;
down) down ;;
link) link "${3:-}" ;;
method)
    [ -s "$state/method" ] || die "no namespaces named $name are up"
    cat "$state/method"
    ;;
*) die "unknown command: $command" ;;
esac
