#!/usr/bin/env bash
# Sets up and builds Orvane if needed, then runs every test with ctest (unit, widget and
# end-to-end; the end-to-end tests start their own Xvfb). Extra arguments go to ctest.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANE_BUILD_DIR:-$repo/build/main}"
"$repo/scripts/setup.sh"
cd "$build"
# Only read by sanitizer builds: system libraries' own leaks are not ours to report.
export LSAN_OPTIONS="suppressions=$repo/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Every test names its own recovery directory; one that does not still never reaches the user's.
export ORVANE_STATE_DIR="${ORVANE_STATE_DIR:-$build/test-state}"
exec ctest --output-on-failure -j "$(nproc)" "$@"
