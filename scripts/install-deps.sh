#!/usr/bin/env bash
# Installs, with apt, whatever of the build and test dependencies is missing.
# Idempotent: when everything is present nothing is fetched. With --fuzz, also what only
# scripts/fuzz.sh needs: clang with its libFuzzer and sanitizer runtimes. With --windows, also what the
# cross-build for Windows needs (scripts/windows/): MinGW-w64 with posix threads, Wine to run, NSIS to package.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qtquick-templates
  qml6-module-qtquick-shapes qml6-module-qtqml
  qcoro-qt6-dev librabbitmq-dev nlohmann-json3-dev libzxing-dev libboost-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  rabbitmq-server prometheus-node-exporter iproute2 nftables procps vde-switch vde-wirefilter xvfb xauth
  clang-format-14 qt6-declarative-dev-tools dbus-daemon
  fonts-noto-core fonts-roboto-unhinted
)
for flag in "$@"; do
  case "$flag" in
    --fuzz) packages+=(clang-16 libclang-rt-16-dev) ;;
    --windows) packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 nsis xz-utils) ;;
    *) echo "unknown option: $flag" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
