#!/usr/bin/env bash
# Builds the library and its tests and runs them. With --sanitize the same happens in a
# second build tree with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
DISP_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$DISP_ROOT/scripts/packages.sh"

tree="$DISP_ROOT/build"
opts=(-DDISP_SANITIZE=OFF)
case "${1:-}" in
  "") ;;
  --sanitize)
    tree="$DISP_ROOT/build-sanitize"
    opts=(-DDISP_SANITIZE=ON)
    # GCC 12's sanitizer runtime can misread a dynamic TLS block (Mesa's driver has them) as
    # an old glibc header through its __tls_get_addr hook, and the leak checker's tracer then
    # dies at exit with "Tracer caught signal 11" now and then; the hook is not needed here.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac

disp_install_missing "${DISP_BUILD_PACKAGES[@]}" "${DISP_TEST_PACKAGES[@]}"
disp_build "$tree" "${opts[@]}"
ctest --test-dir "$tree" --output-on-failure -j "$(nproc)"
# The plain run also gives each fuzz target a short run from its seeds.
if [ -z "${1:-}" ]; then "$DISP_ROOT/scripts/fuzz.sh" 20; fi
