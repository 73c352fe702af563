#!/usr/bin/env bash
# Two network namespaces of the tests' own, for a display and its broker on a bad network:
#
#   test-netns.sh up NAME           NAME-broker and NAME-display, joined by two veth links: the
#                                   display's link (10.213.0.1 broker, 10.213.0.2 display) and the
#                                   terminal's link (10.213.1.1 broker, 10.213.1.2 display)
#   test-netns.sh down NAME         ends what runs in NAME-broker and removes both namespaces
#   test-netns.sh link NAME STATE   the display's link only: "healthy", "slow" (300 ms latency and
#                                   5 % loss) or "blackhole" (every packet dropped, no reset)
#   test-netns.sh latency-support   exits 0 when this kernel can delay packets (tc netem)
#
# No address outside these namespaces is touched. Needs root (CAP_NET_ADMIN), iproute2 and nftables;
# any failure exits non-zero with the reason on stderr.
set -euo pipefail

die() {
    echo "test-netns: $*" >&2
    exit 1
}

[ $# -ge 1 ] || die "usage: $0 up|down|link|latency-support [NAME] [STATE]"
command=$1
name=${2:-}
broker=$name-broker
display=$name-display
# Interface names are short (15 characters at most) and named after the namespaces' owner.
link_if=${name}d
terminal_if=${name}t

in_display() { ip netns exec "$display" "$@"; }

up() {
    command -v ip >/dev/null || die "ip (iproute2) is not installed"
    command -v nft >/dev/null || die "nft (nftables) is not installed"
    ip netns add "$broker" || die "cannot create a network namespace (needs root or CAP_NET_ADMIN)"
    ip netns add "$display"
    ip link add "$link_if" netns "$display" type veth peer name "${link_if}b" netns "$broker"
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
    # Whatever was started in the broker's namespace (the broker, its port mapper) ends with it.
    local pids
    pids=$(ip netns pids "$broker" 2>/dev/null || true)
    [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
    ip netns del "$display" 2>/dev/null || true
    ip netns del "$broker" 2>/dev/null || true
}

drop_rule() { in_display nft add rule inet badlink "$1" "$2" "$link_if" "${@:3}"; }

link() {
    in_display nft flush table inet badlink
    in_display tc qdisc del dev "$link_if" root 2>/dev/null || true
    case "$1" in
    healthy) ;;
    slow)
        if latency_support; then in_display tc qdisc add dev "$link_if" root netem delay 300ms; fi
        drop_rule in iifname numgen random mod 100 '<' 5 drop
        drop_rule out oifname numgen random mod 100 '<' 5 drop
        ;;
    blackhole)
        drop_rule in iifname drop
        drop_rule out oifname drop
        ;;
    *) die "unknown link state: $1" ;;
    esac
}

# A probe in a namespace of its own, so nothing else is touched.
latency_support() {
    local probe=gsnetem$$
    ip netns add "$probe" 2>/dev/null || return 1
    local ok=0
    ip netns exec "$probe" tc qdisc add dev lo root netem delay 1ms 2>/dev/null || ok=1
    ip netns del "$probe"
    return $ok
}

case "$command" in
up) up ;;
down) down ;;
link) link "${3:-}" ;;
latency-support) latency_support ;;
*) die "unknown command: $command" ;;
esac
