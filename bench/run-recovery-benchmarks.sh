#!/usr/bin/env bash
# The recovery journal's costs under a private Xvfb: a key at the end of 20 MB and 100 MB with the
# journal off and on, and the journal's write traffic per hour of typing in the real program.
#
# Usage: bench/run-recovery-benchmarks.sh [BUILD_DIR]   (default: build/bench, a Release build of
#        edit_bench, make_html and orvane). run-benchmarks.sh runs it at its end; it also runs alone.
# Environment: ORVANE_BENCH_KEYS (keys per run, 200), ORVANE_BENCH_TRAFFIC_SECONDS (typing time, 60),
# ORVANE_BENCH_KEEP=1 keeps the work directory.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=tests/e2e/xvfb-lib.sh
source "$repo/tests/e2e/xvfb-lib.sh"
build="$(cd "${1:-$repo/build/bench}" && pwd)"
bin="$build/bench"
keys="${ORVANE_BENCH_KEYS:-200}"
seconds="${ORVANE_BENCH_TRAFFIC_SECONDS:-60}"
for exe in "$bin/make_html" "$bin/edit_bench" "$build/orvane"; do
  [ -x "$exe" ] || { echo "missing $exe: build the benchmarks first" >&2; exit 2; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/orvane-recovery-bench.XXXXXX")"
xvfb_pid=""
cleanup() {
  stop_pid "$xvfb_pid"
  if [ "${ORVANE_BENCH_KEEP:-0}" = 1 ]; then echo "raw output kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

start_xvfb "$work" 1920x1200x24
mkdir -p -m 700 "$work/run" "$work/config"
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
unset ORVANE_TRACE ORVANE_BENCH_TRACE QT_ACCESSIBILITY
out="$work/results.txt"
: >"$out"
step() { echo "== $*" >&2; }

step "generating 20 MB and 100 MB HTML files"
"$bin/make_html" 20 "$work/doc20.htm"
"$bin/make_html" 100 "$work/doc100.htm"
for journal in off on; do
  printf '[Settings]\nKeepRecovery=%d\n' "$([ $journal = on ] && echo 1 || echo 0)" >"$work/recovery-$journal.ini"
done
for size in 20 100; do
  for journal in off on; do
    step "keys at the end of $size MB, settled, the recovery journal $journal"
    rm -rf "$work/state-$journal"
    ORVANE_INI="$work/recovery-$journal.ini" ORVANE_STATE_DIR="$work/state-$journal" \
      "$bin/edit_bench" end "$work/doc$size.htm" "${size}mb_recovery_$journal" settled "$keys" >>"$out"
    if [ $journal = on ] && ! ls "$work/state-on/recovery/"*.journal >/dev/null 2>&1; then
      echo "warning: no journal was written with recovery on" >&2
    fi
  done
done

step "the journal's write traffic: ${seconds}s of typing at 5 keys a second in the real program"
mkdir -p "$work/traffic"
ORVANE_BIN="$build/orvane" E2E_TMP="$work/traffic" ORVANE_INI="$work/recovery-on.ini" \
  PYTHONPATH="$repo/tests/e2e" PYTHONDONTWRITEBYTECODE=1 python3 "$repo/bench/recovery_traffic.py" "$seconds" 5 >>"$out"

# ---- summary ----
r() { awk -v k="$1" -v f="$2" '$1 == "RESULT" && $2 == k { for (i = 3; i <= NF; i++) { split($i, kv, "="); if (kv[1] == f) print kv[2] } }' "$out"; }
f() { awk -v k="$1" '$1 == "FIGURE" && $2 == k { print $3 }' "$out"; }
row() { printf '%-48s %-34s %-10s %s\n' "$1" "$2" "$3" "$4"; }

echo
echo "Recovery journal on $(uname -n), $(nproc) CPUs, $(date -u +%Y-%m-%dT%H:%MZ); $keys keys per run"
echo
row "measure" "figure" "target" "verdict"
row "-------" "------" "------" "-------"
for size in 20 100; do
  for what in handled latency; do
    off=$(r "end.${size}mb_recovery_off.settled.key_end.${what}_ms" mean)
    on=$(r "end.${size}mb_recovery_on.settled.key_end.${what}_ms" mean)
    added=$(awk -v a="$on" -v b="$off" 'BEGIN { if (a != "" && b != "") printf "%.3f", a - b }')
    verdict=$(awk -v v="$added" 'BEGIN { if (v == "") print "n/a"; else if (v + 0 < 1) print "met"; else print "MISSED" }')
    label="handled"; [ $what = latency ] && label="to repaint"
    row "10 ${size} MB, a key at the end, $label (ms)" "off mean $off, on mean $on" "" "info"
    row "10   added by the journal (ms, means)" "$added (on: p95 $(r "end.${size}mb_recovery_on.settled.key_end.${what}_ms" p95), max $(r "end.${size}mb_recovery_on.settled.key_end.${what}_ms" max))" "< 1" "$verdict"
  done
done
k=recovery.traffic
row "10 journal traffic, typing at 5 keys/s" "$(f $k.keys) keys in $(f $k.seconds) s, page $(f $k.page_bytes) bytes" "" "info"
row "10   the journal begun (once per load or save)" "$(f $k.journal_begun_bytes) bytes" "" "info"
row "10   journal files grew, per hour (bytes)" "$(f $k.journal_bytes_per_hour)" "" "info"
row "10   /proc write_bytes, per hour (bytes)" "$(f $k.write_bytes_per_hour)" "" "info"
