#!/usr/bin/env bash
# Installs the Debian packages Orvane needs to build, run and test, when any is missing.
# With --fuzz, also clang and its runtime libraries (libFuzzer, the sanitizers) for scripts/fuzz.sh:
# a few hundred megabytes that neither the build nor the tests need.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config make patch python3
  qmake6 dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libx11-dev
  qt6-webengine-dev libtidy-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool wmctrl x11-utils x11-xserver-utils imagemagick openbox time
  fonts-dejavu-core
  desktop-file-utils appstream file binutils
  xdg-utils
  clang-format
)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
