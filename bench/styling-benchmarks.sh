# shellcheck shell=bash disable=SC2154  # repo, build, bin, work and out: run-benchmarks.sh sets them
# Styling of large documents, sourced by run-benchmarks.sh (ORVANE_BENCH_ONLY=styling runs this part
# alone, about 3 minutes): jumps far into 20 MB and 100 MB at moments while the background work of
# opening them runs, the time until that work is done, and the background work an edit in the middle
# of 100 MB causes.

styling_benchmarks() {
  local size
  [ -x "$bin/jump_bench" ] || { echo "missing $bin/jump_bench: build the benchmarks first" >&2; return 2; }
  for size in 20 100; do
    step "opening $size MB until the background work is done"
    "$bin/jump_bench" settle "$work/doc$size.htm" "${size}mb" >>"$out"
    step "jumps far into $size MB while its background work runs"
    "$bin/jump_bench" jumps "$work/doc$size.htm" "${size}mb" >>"$out"
  done
  step "the background work after edits in the middle of 100 MB"
  "$bin/jump_bench" edits "$work/doc100.htm" 100mb 10 >>"$out"
}

# The summary rows, in run-benchmarks.sh's table (its r, row and verdict helpers).
styling_summary() {
  local size k target what
  for size in 20 100; do
    target=400; [ "$size" = 100 ] && target=2000
    k="jump.${size}mb.settle"
    row "1 open $size MB, settled (CPU quiet) (ms)" "$(r "$k.quiet_ms" median) (idle work $(r "$k.idle_work_ms" median))" "< $target" "$(verdict "$(r "$k.quiet_ms" median)" "$target")"
    for what in ctrl_end goto_middle goto_end scroll_70; do
      k="jump.${size}mb.$what"
      row "1 $size MB, $what while busy, to paint (ms)" "median $(r "$k.busy_ms" median), max $(r "$k.busy_ms" max) (settled $(r "$k.settled_ms" max))" "< 100" "$(verdict "$(r "$k.busy_ms" max)" 100)"
    done
    row "1 $size MB, any jump, to paint (ms)" "p95 $(r "jump.${size}mb.any.paint_ms" p95), max $(r "jump.${size}mb.any.paint_ms" max)" "< 100" "$(verdict "$(r "jump.${size}mb.any.paint_ms" max)" 100)"
  done
  k="jump.100mb.edit_middle"
  row "1 100 MB, an edit in the middle: idle work (ms)" "median $(r "$k.background_work_ms" median), max $(r "$k.background_work_ms" max)" "" "info"
  row "1   until quiet (ms)" "median $(r "$k.background_wall_ms" median), max $(r "$k.background_wall_ms" max)" "" "info"
}
