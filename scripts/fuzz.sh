#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz, with clang, in build-fuzz) and runs them all at
# once for the given number of seconds each: scripts/fuzz.sh [seconds] [name...]
# (300 s and every target when none are given). Each starts from its seeds in
# tests/fuzz/seeds/<name>; new inputs collect in build-fuzz/corpus/<name>. A finding is saved
# in build-fuzz/findings, replayed with its report, and fails the run.
set -euo pipefail
DISP_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$DISP_ROOT/scripts/packages.sh"

secs=${1:-300}
shift || true
case "$secs" in ''|*[!0-9]*) echo "usage: $0 [seconds] [name...]" >&2; exit 2 ;; esac

disp_install_missing "${DISP_BUILD_PACKAGES[@]}" "${DISP_TEST_PACKAGES[@]}" "${DISP_FUZZ_PACKAGES[@]}"
tree="$DISP_ROOT/build-fuzz"
disp_build "$tree" -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DDISP_FUZZ=ON \
  -DDISP_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -- fuzzers >/dev/null

# The targets read the shipped support files and the test fonts, never the user's settings.
export DISP_SUPP="$DISP_ROOT/data/supp"
export DISP_CONFIG="$DISP_ROOT/tests/data/test.cfg"
export FONTCONFIG_FILE="$DISP_ROOT/tests/data/fonts.conf"
export DISP_REGISTRY="$tree/fuzz-registry"
# Without the runtime's __tls_get_addr hook, as in the sanitizer tests (see test.sh).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$tree/findings" "$tree/logs"

pids=() names=() progs=()
while IFS='|' read -r prog flags seeds; do
  [ -n "$prog" ] || continue
  name=${prog##*/fuzz_}
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  corpus="$tree/corpus/$name"
  mkdir -p "$corpus"
  rm -f "$tree/findings/$name-"*
  dirs=()
  for s in $seeds; do [ -d "$s" ] && dirs+=("$s"); done
  # The code under test writes its error log to standard error, which would flood the
  # output: it is closed during the run (-close_fd_mask=2) and shown when a finding is replayed.
  # shellcheck disable=SC2086
  "$prog" -max_total_time="$secs" -timeout=25 -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 \
    $flags -artifact_prefix="$tree/findings/$name-" "$corpus" "${dirs[@]}" >"$tree/logs/$name.log" 2>&1 &
  pids+=($!) names+=("$name") progs+=("$prog")
done <"$tree/fuzzers.txt"

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  log="$tree/logs/$name.log"
  if wait "${pids[$i]}" && ! ls "$tree/findings/$name-"* >/dev/null 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz_$name: ${runs:-?} runs in $secs s, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz_$name: FINDING (log: $log)"
    grep -E "^(==|SUMMARY|artifact|.*check failed|.*answered)" "$log" | head -n 20 || true
    for f in "$tree/findings/$name-"*; do
      [ -f "$f" ] || continue
      echo "--- replaying $f"
      "${progs[$i]}" "$f" 2>&1 | tail -n 40 || true
    done
  fi
done
echo "fuzz: $(( ${#pids[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
