#!/usr/bin/env bash
# Builds the benchmarks in their own tree (optimised, no sanitizers) and runs each of them.
# Arguments go to every benchmark program (for example --benchmark_filter=FacetSet).
set -euo pipefail
DISP_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$DISP_ROOT/scripts/packages.sh"

disp_install_missing "${DISP_BUILD_PACKAGES[@]}"
tree="$DISP_ROOT/build-bench"
disp_build "$tree" -DCMAKE_BUILD_TYPE=Release -DDISP_SANITIZE=OFF -DDISP_BUILD_TESTS=OFF -DDISP_BUILD_BENCH=ON
export DISP_SUPP="${DISP_SUPP:-$DISP_ROOT/data/supp}"
for b in "$tree"/bench/*_bench; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
