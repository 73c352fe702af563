#!/usr/bin/env bash
# Builds for Windows (scripts/windows/build.sh) and runs every test program under wine64 through CTest,
# offscreen, against the same broker on the Linux side and the same loopback fakes as the Linux tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/windows/build.sh
BUILD_DIR=$PWD/${WINDOWS_BUILD_DIR:-build-windows}
PREFIX=${GS_MINGW_PREFIX:-/opt/qt6-mingw}
# A Wine prefix of the build's own, so runs on one machine stay apart.
export WINEPREFIX=$BUILD_DIR/wine-prefix WINEDEBUG=${WINEDEBUG:--all}
export WINEPATH="Z:${PREFIX//\//\\}\\bin"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX"
  /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
fi
# The prefix's server goes with the run, also when a test fails.
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
cd "$BUILD_DIR"
ctest --output-on-failure --timeout 600 "$@"
