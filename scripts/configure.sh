#!/usr/bin/env bash
# Configures a build directory with cmake and Ninja whenever the arguments it is given differ from
# those of its last configure; with the same arguments it does nothing.
#
# Usage: scripts/configure.sh BUILD_DIR CMAKE_ARGUMENT...   (-S SOURCE_DIR among them)
#
# The arguments of the last successful configure are kept in BUILD_DIR/orvane-configure.args. The
# same arguments, with build.ninja there, need no configure: `cmake --build` runs cmake again by
# itself when a CMakeLists.txt changes. Other arguments configure the directory afresh (cmake
# --fresh), so that the cache holds what they say and the project's defaults, as after a first
# configure: an option left out now is back at its default instead of keeping its old value (a
# cache entry set by hand since is dropped too). A directory configured without this script has no
# such file and keeps its cache, the arguments applied on top: the script cannot tell which of its
# entries were chosen on purpose.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: scripts/configure.sh BUILD_DIR CMAKE_ARGUMENT..." >&2
  exit 2
fi
build="$1"
shift
args=(-G Ninja "$@")
stamp="$build/orvane-configure.args"
want="$(printf '%s\n' "${args[@]}")"

if [ -f "$build/build.ninja" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi
fresh=()
if [ -f "$stamp" ] && [ "$(cat "$stamp")" != "$want" ] && [ -f "$build/CMakeCache.txt" ]; then
  echo "configure.sh: $build was configured with other arguments; configuring it afresh"
  fresh=(--fresh)
fi
# Until cmake has succeeded the file names no arguments: a configure that failed or was stopped is
# run again, afresh, so that what a failed one put into the cache goes too.
mkdir -p "$build"
echo "(a configure did not finish)" >"$stamp"
cmake "${fresh[@]}" -B "$build" "${args[@]}"
printf '%s\n' "$want" >"$stamp"
