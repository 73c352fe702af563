#!/usr/bin/env bash
# The main job: installs what is missing, builds, and starts the guest screen.
# Arguments are passed through (a pairing JSON payload, possibly split over several arguments).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec "${BUILD_DIR:-build}/src/guest-screen" "$@"
