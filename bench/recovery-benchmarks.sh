# shellcheck shell=bash disable=SC2154  # repo, build, bin, work and out: run-benchmarks.sh sets them
# The recovery journal's costs, sourced by run-benchmarks.sh (ORVANE_BENCH_ONLY=recovery runs them
# alone): a key at the end of 20 MB and 100 MB with the journal off and on, and the journal's write
# traffic per hour of typing in the real program. Uses its variables: repo, build, bin, work, out,
# and the documents it generated. ORVANE_BENCH_KEYS: keys per run (200);
# ORVANE_BENCH_TRAFFIC_SECONDS: the typing time (60).

recovery_benchmarks() {
  local keys="${ORVANE_BENCH_KEYS:-200}" seconds="${ORVANE_BENCH_TRAFFIC_SECONDS:-60}" size journal
  [ -x "$build/orvane" ] || { echo "missing $build/orvane: build the program too" >&2; return 2; }
  for journal in off on; do
    printf '[Settings]\nKeepRecovery=%d\n' "$([ $journal = on ] && echo 1 || echo 0)" >"$work/recovery-$journal.ini"
  done
  for size in 20 100; do
    for journal in off on; do
      step "keys at the end of $size MB, settled, the recovery journal $journal"
      rm -rf "$work/state-$journal"
      ORVANE_INI="$work/recovery-$journal.ini" ORVANE_STATE_DIR="$work/state-$journal" \
        "$bin/edit_bench" end "$work/doc$size.htm" "${size}mb_recovery_$journal" settled "$keys" >>"$out"
      if [ $journal = on ] && ! ls "$work/state-on/"session-*/recovery/*.journal >/dev/null 2>&1; then
        echo "warning: no journal was written with recovery on" >&2
      fi
    done
  done

  step "the journal's write traffic: ${seconds}s of typing at 5 keys a second in the real program"
  mkdir -p "$work/traffic"
  ORVANE_BIN="$build/orvane" E2E_TMP="$work/traffic" ORVANE_INI="$work/recovery-on.ini" \
    PYTHONPATH="$repo/tests/e2e" PYTHONDONTWRITEBYTECODE=1 python3 "$repo/bench/recovery_traffic.py" "$seconds" 5 >>"$out"
}

# The summary rows, in run-benchmarks.sh's table (its r, f and row helpers).
recovery_summary() {
  local size what off on added verdict label k
  for size in 20 100; do
    for what in handled latency; do
      k="end.${size}mb_recovery"
      off=$(r "${k}_off.settled.key_end.${what}_ms" mean)
      on=$(r "${k}_on.settled.key_end.${what}_ms" mean)
      added=$(awk -v a="$on" -v b="$off" 'BEGIN { if (a != "" && b != "") printf "%.3f", a - b }')
      verdict=$(awk -v v="$added" 'BEGIN { if (v == "") print "n/a"; else if (v + 0 < 1) print "met"; else print "MISSED" }')
      label="handled"; [ $what = latency ] && label="to repaint"
      row "11 ${size} MB, a key at the end, $label (ms)" "off mean $off, on mean $on" "" "info"
      row "11   added by the journal (ms, means)" "$added (on: p95 $(r "${k}_on.settled.key_end.${what}_ms" p95), max $(r "${k}_on.settled.key_end.${what}_ms" max))" "< 1" "$verdict"
    done
  done
  k=recovery.traffic
  row "11 journal traffic, typing at 5 keys/s" "$(f $k.keys) keys in $(f $k.seconds) s, page $(f $k.page_bytes) bytes" "" "info"
  row "11   the journal begun (once per load or save)" "$(f $k.journal_begun_bytes) bytes" "" "info"
  row "11   journal files grew, per hour (bytes)" "$(f $k.journal_bytes_per_hour)" "" "info"
  row "11   /proc write_bytes, per hour (bytes)" "$(f $k.write_bytes_per_hour)" "" "info"
}
