#!/usr/bin/env bash
# Runs one end-to-end test script against its own Xvfb (and, with --wm, an openbox inside it).
#
# Usage: xvfb-run-test.sh [--wm] [--timeout SECONDS] SCRIPT [ARGS...]
#
# The script runs with DISPLAY set to the new server, ORVANE_BIN naming the orvane binary (taken
# from the environment; CMake passes it), E2E_TMP a private scratch directory and E2E_WM 1 when a
# window manager runs. Everything started here is ended by its PID on exit, and every wait has a
# deadline, so a hung program or server cannot hold the run. The script's exit code is returned
# (124 when it ran out of time).
set -uo pipefail
# shellcheck source=tests/e2e/xvfb-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-lib.sh"

wm=0
timeout_s=100
while [ $# -gt 0 ]; do
  case "$1" in
    --wm) wm=1; shift ;;
    --timeout) timeout_s="$2"; shift 2 ;;
    --) shift; break ;;
    -*) echo "xvfb-run-test: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ $# -lt 1 ]; then
  echo "usage: xvfb-run-test.sh [--wm] [--timeout SECONDS] SCRIPT [ARGS...]" >&2
  exit 2
fi
script="$1"
shift
if [ -z "${ORVANE_BIN:-}" ] || [ ! -x "$ORVANE_BIN" ]; then
  echo "xvfb-run-test: ORVANE_BIN must name the orvane binary (got '${ORVANE_BIN:-}')" >&2
  exit 2
fi
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "xvfb-run-test: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/orvane-e2e.XXXXXX")"
xvfb_pid=""
wm_pid=""

# shellcheck disable=SC2317  # the EXIT trap
cleanup() {
  stop_pid "$wm_pid"
  stop_pid "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_xvfb "$work" 1280x1024x24 || exit 1

if [ "$wm" = 1 ]; then
  start_openbox "$work" || exit $?
fi

mkdir -p "$work/tmp" "$work/runtime"
chmod 700 "$work/runtime"
export E2E_TMP="$work/tmp" E2E_WM="$wm" XDG_RUNTIME_DIR="$work/runtime" PYTHONDONTWRITEBYTECODE=1
export ORVANE_INI="${ORVANE_INI:-$work/orvane.ini}"
use_fresh_state_dir "$work"

# In a sanitizer build the address and leak reports of every program the script starts go to files
# here, and any report fails the test, whatever the script made of that program's exit (a report
# while the program is being ended, or a leak found as it exits, would otherwise pass unseen).
# Undefined-behaviour reports stay on the program's standard error and end it with a non-zero
# status, which the scripts' helpers (orvane_e2e.py) fail on. Other builds ignore these settings.
mkdir -p "$work/sanitizer"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$work/sanitizer/asan"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:print_stacktrace=1:log_path=$work/sanitizer/ubsan"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

case "$script" in
  *.py) runner=("${E2E_PYTHON:-python3}" "$script") ;;
  *) runner=(bash "$script") ;;
esac
timeout --kill-after=5 "$timeout_s" "${runner[@]}" "$@"
rc=$?
[ "$rc" = 124 ] && echo "xvfb-run-test: $script ran out of time after ${timeout_s}s" >&2
# Only reports count, not the notes a sanitizer may leave beside them.
mapfile -t reports < <(grep -l -E 'ERROR: |runtime error:|SUMMARY: ' "$work/sanitizer"/* 2>/dev/null)
if [ ${#reports[@]} -gt 0 ]; then
  echo "xvfb-run-test: sanitizer report(s) from the programs $script started:" >&2
  cat "${reports[@]}" >&2
  [ "$rc" = 0 ] && rc=1
fi
exit "$rc"
