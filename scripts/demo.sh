#!/usr/bin/env bash
# The main job: builds the library and runs the sample host, which starts the library on a
# window of its own, draws a small part and writes the picture to a PNG (build/demo.png, or
# the path given first; a width and height may follow).
set -euo pipefail
DISP_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$DISP_ROOT/scripts/packages.sh"

disp_install_missing "${DISP_BUILD_PACKAGES[@]}" "${DISP_DEMO_PACKAGES[@]}"
disp_build "$DISP_ROOT/build" -DDISP_SANITIZE=OFF -- disp_host
if [ $# -eq 0 ]; then set -- "$DISP_ROOT/build/demo.png"; fi
"$DISP_ROOT/build/examples/disp_host" "$@"
