#!/usr/bin/env bash
# Builds the libFuzzer fuzzers (tests/fuzz, with clang, in build-fuzz) and runs each of them
# for the given number of seconds, all at once: scripts/fuzz.sh [seconds] [name...]
# (default 300 s, every fuzzer). New inputs collect in build-fuzz/corpus/<name>; a finding
# is saved under build-fuzz/findings and replayed with its report, and the run fails.
set -euo pipefail
DISP_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$DISP_ROOT/scripts/packages.sh"

seconds=${1:-300}
shift || true
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [seconds] [name...]" >&2; exit 2 ;;
esac

disp_install_missing "${DISP_BUILD_PACKAGES[@]}" "${DISP_TEST_PACKAGES[@]}"
tree="$DISP_ROOT/build-fuzz"
CC=clang-14 CXX=clang++-14 disp_build "$tree" -DDISP_FUZZ=ON -DDISP_BUILD_TESTS=OFF -- fuzzers >/dev/null

# The fuzzers read the shipped support files and the test fonts, never the user's settings.
export DISP_SUPP="$DISP_ROOT/data/supp"
export DISP_CONFIG="$DISP_ROOT/tests/data/test.cfg"
export FONTCONFIG_FILE="$DISP_ROOT/tests/data/fonts.conf"
export DISP_REGISTRY="$tree/fuzz-registry"
export TMPDIR="$tree/tmp"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$TMPDIR" "$tree/findings" "$tree/fuzz-logs"

pids=() names=() progs=()
while read -r prog seeds; do
  [ -n "$prog" ] || continue
  name=${prog##*/fuzz_}
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  corpus="$tree/corpus/$name"
  mkdir -p "$corpus"
  rm -f "$tree/findings/$name-"*
  existing=()
  for s in $seeds; do [ -d "$s" ] && existing+=("$s"); done
  # Standard error of the code under test is closed during the run (the error log would
  # flood it); libFuzzer's own report still shows, and a finding is replayed below.
  "$prog" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 \
    -artifact_prefix="$tree/findings/$name-" "$corpus" "${existing[@]}" >"$tree/fuzz-logs/$name.log" 2>&1 &
  pids+=($!) names+=("$name") progs+=("$prog")
done <"$tree/fuzzers.txt"

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  log="$tree/fuzz-logs/$name.log"
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz_$name: ${runs:-?} runs in ${seconds} s, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz_$name: FINDING (log: $log)"
    tail -n 30 "$log"
    for f in "$tree/findings/$name-"*; do
      [ -f "$f" ] || continue
      echo "--- replaying $f"
      "${progs[$i]}" "$f" 2>&1 | tail -n 40 || true
    done
  fi
done
echo "$(( ${#pids[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
