# shellcheck shell=bash disable=SC2154  # repo, build, bin, work and out: run-benchmarks.sh sets them
# Edits far apart and changes of the whole text, sourced by run-benchmarks.sh (ORVANE_BENCH_ONLY=bigedit
# runs this part alone): the caret set at random places in 100 MB, each time a snippet inserted there
# (edit_bench's jump mode; the whole run has done it already), and all the text of 100 MB and 300 MB
# replaced in one edit, then undone, redone and undone again (bigedit_bench, one process per case).
# ORVANE_BENCH_BIGEDIT_SIZES: the sizes in MB (100 300); ORVANE_BENCH_BIGEDIT_CASES: the ways the
# text is replaced (key paste replace: see bench/bigedit_bench.cpp).

bigedit_sizes() { echo "${ORVANE_BENCH_BIGEDIT_SIZES:-100 300}"; }
bigedit_cases() { echo "${ORVANE_BENCH_BIGEDIT_CASES:-key paste replace}"; }

bigedit_benchmarks() {
  local size what
  [ -x "$bin/bigedit_bench" ] || { echo "missing $bin/bigedit_bench: build the benchmarks first" >&2; return 2; }
  if [ -z "$(r jump.100mb.settled.jump_bold.latency_ms p95)" ]; then
    step "jumps in 100 MB, settled"
    "$bin/edit_bench" jump "$work/doc100.htm" 100mb settled 30 >>"$out"
  fi
  for size in $(bigedit_sizes); do
    [ -f "$work/doc$size.htm" ] || "$bin/make_html" "$size" "$work/doc$size.htm"
    for what in $(bigedit_cases); do
      step "all of $size MB replaced ($what), undone, redone, undone"
      "$bin/bigedit_bench" "$work/doc$size.htm" "${size}mb" "$what" settled >>"$out"
    done
  done
}

# The summary rows, in run-benchmarks.sh's table (its r, f and row helpers).
bigedit_summary() {
  local size what k edit step ms bound peak p95
  p95=$(r jump.100mb.settled.jump_bold.latency_ms p95)
  row "12 100 MB, a jump then Bold, to repaint (ms)" "p95 $p95, median $(r jump.100mb.settled.jump_bold.latency_ms median)" "< 16" "$(verdict "$p95" 16)"
  row "12   the caret's move alone (ms)" "p95 $(r jump.100mb.settled.jump_bold.select_ms p95)" "" "info"
  for size in $(bigedit_sizes); do
    for what in $(bigedit_cases); do
      k="bigedit.${size}mb.$what"
      edit=$(f "$k.edit_ms")
      [ -n "$edit" ] || continue
      row "12 $size MB, all replaced ($what), to repaint (ms)" "$edit (returned $(f "$k.edit_handled_ms"))" "" "info"
      bound=$(awk -v e="$edit" 'BEGIN { printf "%.0f", 2 * e }')
      for step in undo redo; do
        ms=$(f "$k.${step}_ms")
        row "12   $step, to repaint (ms)" "$ms (returned $(f "$k.${step}_handled_ms"))" "< $bound" "$(verdict "$ms" "$bound")"
        row "12   $step, background work after it (ms)" "$(f "$k.${step}_background_ms"), longest tick $(f "$k.${step}_longest_tick_ms")" "" "info"
      done
      peak=$(for step in open edit undo redo undo_again; do f "$k.${step}_peak_ratio"; done | sort -g | tail -n1)
      row "12   peak RSS over the document's size" "$peak x (opening $(f "$k.open_peak_ratio") x)" "< 3 x" "$(verdict "$peak" 3)"
    done
  done
}
