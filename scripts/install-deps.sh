#!/usr/bin/env bash
# Installs the Debian packages the kit needs, in one of two sets:
#   scripts/install-deps.sh run    what building the kit's programs and running them takes
#   scripts/install-deps.sh test   that, and what the tests, fuzzers and benchmarks take
# (no argument: test). Idempotent: packages already present are left alone,
# and the package lists are refreshed only when something is missing.
#
# Where a new package goes: into run_packages when a program of the kit
# needs it to build or to run; into test_packages when only a test, a fuzz
# target, a benchmark or the packaging checks need it.
set -euo pipefail

run_packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config
  # GUI and desktop
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libxcb1-dev libxcb-ewmh-dev libxcb-icccm4-dev libx11-dev libx11-xcb-dev
  # raster engine
  libfreetype-dev libfontconfig-dev libpng-dev
  fonts-liberation fonts-dejavu-core
  # the archivers the icon editor runs; xdpyinfo, which run-demo.sh asks
  # whether the display opens
  zip unzip x11-utils
)

test_packages=(
  # compilers of the fuzz and sanitizer builds, and the naming check
  clang clang-tidy libclang-rt-dev
  # test and benchmark frameworks
  googletest libgtest-dev libgmock-dev libbenchmark-dev valgrind strace
  # test display and the tools desktop tests act with
  xvfb xauth openbox xdotool xclip wmctrl imagemagick libxfixes-dev
  # the real editors the shell's desktop tests start: one that changes its
  # title (mousepad), one that opens several windows (mtPaint)
  mousepad mtpaint
  # test drivers, and the peers the benchmarks measure against
  python3 icoutils tcl lua5.4 luajit
  # installing and packaging: the menu and MIME caches and GIO's view of
  # them, the Debian package with its library dependencies and the
  # distribution's checks of it, manual pages
  desktop-file-utils shared-mime-info libglib2.0-bin dpkg-dev groff-base lintian
  # the editors' own checks of the syntax files (GtkSourceView's loader and
  # schema, KSyntaxHighlighting, Vim) and mousepad for their screenshot
  gir1.2-gtksource-4 gir1.2-gtksource-5 python3-gi libxml2-utils libkf5syntaxhighlighting-tools vim mousepad
)

set_name=${1:-test}
case "$set_name" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/install-deps.sh [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages of the $set_name set present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}"; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
