#!/usr/bin/env bash
# Installs what Orvane needs (when missing), builds the patched editing component and the program.
#
# Usage: scripts/setup.sh [TARGET...]   (default: everything the build builds by default)
# Build directory: $ORVANE_BUILD_DIR, default <repo>/build/main. It is configured with the build type
# $ORVANE_BUILD_TYPE (default RelWithDebInfo) and the cmake arguments in $ORVANE_CMAKE_ARGS (split
# at blanks), and configured again whenever these change (scripts/configure.sh). Compile jobs:
# $CMAKE_BUILD_PARALLEL_LEVEL, default one per CPU.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANE_BUILD_DIR:-$repo/build/main}"

"$repo/scripts/install-deps.sh"
"$repo/scripts/build-qscintilla.sh"

# shellcheck disable=SC2206  # the variable holds several arguments, split at blanks
extra=(${ORVANE_CMAKE_ARGS:-})
"$repo/scripts/configure.sh" "$build" -S "$repo" -DCMAKE_BUILD_TYPE="${ORVANE_BUILD_TYPE:-RelWithDebInfo}" \
  "${extra[@]}"
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
