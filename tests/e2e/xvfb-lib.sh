# shellcheck shell=bash
# Starting a private X server and a window manager in it, and ending what was started, by its PID
# only. Sourced by the end-to-end runner and the benchmark script.

# Points the programs started from here at an empty recovery directory under work (made 0700 by
# the program itself), so that no run reads or leaves journals in the user's, nor finds those an
# earlier run left; a run that names its own with ORVANE_E2E_STATE_DIR keeps it.
use_fresh_state_dir() {
  local work="$1"
  export ORVANE_STATE_DIR="${ORVANE_E2E_STATE_DIR:-$work/state}"
}

# Sends TERM, waits up to two seconds, then KILL. Never fails, also under set -e.
# shellcheck disable=SC2317  # reached from EXIT traps
stop_pid() {
  local pid="$1"
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return 0
}

# start_xvfb WORK_DIR SCREEN_SIZE: starts Xvfb, sets xvfb_pid and exports DISPLAY. -displayfd makes
# the server pick a free display number and write it to the descriptor once it accepts
# connections, so parallel runs never collide. Fails, with the server's log, when it did not start.
start_xvfb() {
  local work="$1" size="$2" display=""
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    display="$(tr -dc '0-9' <"$work/display")"
    [ -n "$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$display" ]; then
    echo "$(basename "$0"): Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$display"
}

# start_openbox WORK_DIR: starts openbox on $DISPLAY, sets wm_pid, and waits until the window
# manager has announced itself on the root window. Fails, with its log, when it did not start.
start_openbox() {
  local work="$1"
  command -v openbox >/dev/null || { echo "$(basename "$0"): openbox is missing" >&2; return 2; }
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "$(basename "$0"): openbox did not start" >&2
  cat "$work/wm.log" >&2
  return 1
}
