#!/usr/bin/env bash
# Installs the built library into a temporary prefix, checks what the prefix holds, then
# builds the sample host out of tree against it twice, through the CMake package and through
# pkg-config, and runs both without DISP_SUPP: the installed library finds its own data.
#   install_test.sh <build tree> <source tree> [sanitize flags]
set -euo pipefail
build=$1
src=$2
flags=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
lib=$(ls "$prefix"/lib*/libdisp.so 2>/dev/null | head -n1)
[ -n "$lib" ] || fail "no libdisp.so under $prefix"
libdir=$(dirname "$lib")
soname=$(objdump -p "$lib" | awk '$1 == "SONAME" {print $2}')
[[ $soname =~ ^libdisp\.so\.[0-9]+$ ]] || fail "SONAME '$soname' carries no version"
[ -e "$libdir/$soname" ] || fail "$soname not installed"
for f in include/disp.h include/disp/QmDispVars.h include/platform/platform.h include/norx_core.h \
         share/disp/supp/Disp.ALERT; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done
[ -e "$libdir/cmake/Disp/DispConfig.cmake" ] || fail "no CMake package"
[ -e "$libdir/pkgconfig/disp.pc" ] || fail "no disp.pc"
for l in Norx_Core Norx_Gl Norx_Base Platform; do
  [ -e "$libdir/lib$l.so" ] || fail "lib$l.so not installed"
done

unset DISP_SUPP
export DISP_LOG=$work/log DISP_REGISTRY=$work/registry

# The CMake package.
cmake -S "$src/tests/install/host" -B "$work/host" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DDISP_HOST_SOURCE="$src/examples/host.cpp" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null || fail "the host's configure against the package failed"
cmake --build "$work/host" >/dev/null || fail "the host does not build against the package"
"$work/host/disp_host" "$work/cmake.png" 96 64 >/dev/null || fail "the host built with the package fails"
[ -s "$work/cmake.png" ] || fail "the host built with the package wrote no picture"

# pkg-config.
export PKG_CONFIG_PATH=$libdir/pkgconfig
# shellcheck disable=SC2046,SC2086
c++ -std=c++17 $flags "$src/examples/host.cpp" -o "$work/host_pc" $(pkg-config --cflags --libs disp MagickCore) \
  || fail "the host does not build with pkg-config"
"$work/host_pc" "$work/pc.png" 96 64 >/dev/null || fail "the host built with pkg-config fails"
[ -s "$work/pc.png" ] || fail "the host built with pkg-config wrote no picture"
# Where the installed library looks for its support files.
printf '#include <cstdio>\n#include "norx_core.h"\nint main() { std::puts(LuPathSupp()); }\n' >"$work/supp.cpp"
# shellcheck disable=SC2046,SC2086
c++ -std=c++17 $flags "$work/supp.cpp" -o "$work/supp" $(pkg-config --cflags --libs disp) || fail "no support-folder probe"
supp=$("$work/supp")
[ "$(realpath "$supp")" = "$(realpath "$prefix/share/disp/supp")" ] || fail "the installed library reads support files from $supp"
echo "install test: package and pkg-config hosts built and ran against $prefix"
