#!/usr/bin/env bash
# Installs what Orvane needs (when missing), builds the patched editing component and the program.
# Build directory: $ORVANE_BUILD_DIR, default <repo>/build/main.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANE_BUILD_DIR:-$repo/build/main}"

"$repo/scripts/install-deps.sh"
"$repo/scripts/build-qscintilla.sh"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ORVANE_BUILD_TYPE:-RelWithDebInfo}" \
    ${ORVANE_CMAKE_ARGS:-}
fi
cmake --build "$build" -j "$(nproc)"
