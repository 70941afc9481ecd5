#!/usr/bin/env bash
# Sets up and builds Orvane if needed, then starts it: scripts/run.sh [FILE]
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANE_BUILD_DIR:-$repo/build/main}"
"$repo/scripts/setup.sh"
exec "$build/orvane" "$@"
