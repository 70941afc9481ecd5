#!/usr/bin/env bash
# Builds the dialog renderer and draws attribute dialogs to PNG files, as their commands open them.
#
# Usage: render-dialogs.sh BUILD_DIR OUT_DIR [TEMPLATE_NUMBER...]
# With no numbers every dialog is drawn. OUT_DIR gets <number>.png and index.txt (number, caption).
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: render-dialogs.sh BUILD_DIR OUT_DIR [TEMPLATE_NUMBER...]" >&2
  exit 2
fi
build="$1"
out="$2"
shift 2
log="$(mktemp "${TMPDIR:-/tmp}/orvane-render.XXXXXX")"
trap 'rm -f "$log"' EXIT
if ! cmake --build "$build" --target dialog_snapshot >"$log" 2>&1; then
  cat "$log" >&2
  echo "render-dialogs: the build failed" >&2
  exit 1
fi
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen timeout 120 "$build/tests/dialogs/dialog_snapshot" "$out" "$@"
