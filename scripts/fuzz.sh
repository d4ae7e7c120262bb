#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build-fuzz) and runs each for the seconds given
# (300 when none), starting from its seeds in tests/fuzz/seeds. A finding stops the run
# with the input that caused it in build-fuzz/findings.
set -euo pipefail
DISP_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$DISP_ROOT/scripts/packages.sh"
secs=${1:-300}
case "$secs" in ''|*[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;; esac

disp_install_missing "${DISP_BUILD_PACKAGES[@]}" "${DISP_FUZZ_PACKAGES[@]}"
tree="$DISP_ROOT/build-fuzz"
disp_build "$tree" -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DDISP_FUZZ=ON \
  -DDISP_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -- \
  fuzz_line_style_file fuzz_marker_file fuzz_sheet_file fuzz_copious_stream

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$tree/findings"
for target in line_style_file marker_file sheet_file copious_stream; do
  corpus="$tree/corpus/$target"
  mkdir -p "$corpus"
  echo "fuzz_$target: $secs s"
  "$tree/tests/fuzz/fuzz_$target" -max_total_time="$secs" -max_len=8192 -timeout=10 -close_fd_mask=2 \
    -print_final_stats=1 -artifact_prefix="$tree/findings/$target-" \
    "$corpus" "$DISP_ROOT/tests/fuzz/seeds/$target" 2>&1 | grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|==|SUMMARY|artifact)" || true
  if ls "$tree/findings/$target-"* >/dev/null 2>&1; then
    echo "fuzz_$target found an input that fails: $(ls "$tree/findings/$target-"*)" >&2
    exit 1
  fi
done
