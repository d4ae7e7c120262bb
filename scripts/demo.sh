#!/usr/bin/env bash
# The main job: builds the library and runs the sample host, which opens a window and an
# OpenGL context through the platform layer and prints what GL it got.
set -euo pipefail
DISP_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$DISP_ROOT/scripts/packages.sh"

disp_install_missing "${DISP_BUILD_PACKAGES[@]}"
disp_build "$DISP_ROOT/build" -DDISP_SANITIZE=OFF -- disp_host
"$DISP_ROOT/build/examples/disp_host" "$@"
