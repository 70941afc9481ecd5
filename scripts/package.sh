#!/usr/bin/env bash
# Builds Orvane's Debian packages: a Release build without tests or benchmarks, packaged by cpack:
# orvane, and orvane-preview (the live preview's engine) where Qt WebEngine is installed.
#
# Usage: scripts/package.sh [DIR]
#   DIR holds the build and the package; default <repo>/build/package.
#
# Installs the Debian packages the build needs (when missing) and the patched QScintilla first,
# like scripts/setup.sh. Everything the build says goes to standard error; standard output is the
# packages' paths alone, one a line, orvane's first, so that `scripts/package.sh | head -1` is the
# main one and `sudo apt install $(scripts/package.sh)` installs both.
# CMAKE_BUILD_PARALLEL_LEVEL limits the number of parallel compile jobs.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$repo/build/package}"
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"

{
  "$repo/scripts/install-deps.sh"
  "$repo/scripts/build-qscintilla.sh"
  cmake -S "$repo" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF
  cmake --build "$dir"
  rm -f "$dir"/orvane_*.deb "$dir"/orvane-preview_*.deb
  cpack --config "$dir/CPackConfig.cmake" -B "$dir"
} >&2

shopt -s nullglob
debs=("$dir"/orvane_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "package.sh: expected one orvane_*.deb in $dir, found ${#debs[@]}" >&2
  exit 1
fi
echo "${debs[0]}"
previews=("$dir"/orvane-preview_*.deb)
if [ ${#previews[@]} -gt 0 ]; then echo "${previews[0]}"; fi
