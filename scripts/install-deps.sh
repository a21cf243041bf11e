#!/usr/bin/env bash
# Installs every Debian package the kit needs to build, test and run.
# Idempotent: packages already present are left alone, and the package
# lists are refreshed only when something is missing.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build clang clang-tidy libclang-rt-dev pkg-config
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev valgrind
  # GUI and desktop
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  libxcb1-dev libxcb-ewmh-dev libxcb-icccm4-dev libx11-dev libx11-xcb-dev
  # raster engine
  libfreetype-dev libfontconfig-dev libpng-dev
  fonts-liberation fonts-dejavu-core
  # test display and the tools desktop tests act with
  xvfb xauth openbox x11-utils xdotool xclip wmctrl imagemagick
  # archivers and peers
  zip unzip icoutils tcl python3 lua5.4
  # installing and packaging: the menu and MIME caches and GIO's view of
  # them, the Debian package with its library dependencies, manual pages
  desktop-file-utils shared-mime-info libglib2.0-bin dpkg-dev groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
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
