# Sourced by demo.sh and test.sh: installs the Debian packages the build and the tests need,
# only those that are missing, without questions.

# What building needs.
DISP_BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libegl-dev libgl-dev libegl-mesa0 libgl1-mesa-dri libepoxy-dev
  libftgl-dev libfreetype-dev libfontconfig-dev libmagickcore-6.q16-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev libcups2-dev
)
# What the sample host runs beside the library: the image converter of its export.
DISP_DEMO_PACKAGES=(gdal-bin)
# The real readers and converters the tests check output files with.
DISP_TEST_PACKAGES=(
  ghostscript hp2xx libtiff-tools imagemagick emf2svg librsvg2-bin fonts-dejavu-core gdal-bin locales libuemf-dev
  glslang-tools
  cups-daemon cups-client cups-core-drivers libreoffice-draw-nogui
)

# What the fuzz targets need: clang with libFuzzer and the sanitizer runtimes.
DISP_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

disp_install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures a build tree (once) and builds the given targets (all when none).
disp_build() {
  local tree=$1
  shift
  local opts=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do opts+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  cmake -S "$DISP_ROOT" -B "$tree" -G Ninja "${opts[@]}" >/dev/null
  ninja -C "$tree" "$@"
}
