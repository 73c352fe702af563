#!/usr/bin/env bash
# Cross-builds the program and every test program for Windows (x86_64-w64-mingw32) into build-windows/.
# The Qt prefix GS_MINGW_PREFIX (default /opt/qt6-mingw) is unpacked from GS_MINGW_TARBALL when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
PREFIX=${GS_MINGW_PREFIX:-/opt/qt6-mingw}
TARBALL=${GS_MINGW_TARBALL:-../shared/toolchains/mingw-qt6/qt6-mingw.tar.xz}
BUILD_DIR=${WINDOWS_BUILD_DIR:-build-windows}
bash scripts/install-deps.sh --windows
if [ ! -f "$PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  [ -f "$TARBALL" ] || { echo "No Windows Qt in $PREFIX and no $TARBALL to unpack" >&2; exit 1; }
  echo "Unpacking $TARBALL into $PREFIX"
  # The tarball holds the prefix's own folder name; it was built for /opt/qt6-mingw.
  mkdir -p "$PREFIX"
  tar -xJf "$TARBALL" -C "$PREFIX" --strip-components=1
fi
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
# -O2 as the Linux build has it: at -O3 GCC 12 warns falsely about string copies in the tests.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DGS_MINGW_PREFIX="$PREFIX" >/dev/null
cmake --build "$BUILD_DIR" --parallel ${BUILD_JOBS:-2} "$@"
