#!/usr/bin/env bash
# Configures and builds into build/ (ccache when present; two jobs for a 2-core machine).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
# Let ccache reuse objects across clones in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# Objects compiled with a precompiled header hit only when ccache may trust the header for its defines and
# time macros (the program uses none) and may take the header, written moments before, as it is.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$BUILD_DIR" --parallel ${BUILD_JOBS:-2} "$@"
