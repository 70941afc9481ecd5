# shellcheck shell=bash disable=SC2154  # repo, build, bin, work and out: run-benchmarks.sh sets them
# Sourced by run-benchmarks.sh (ORVANE_BENCH_ONLY=settle runs this part alone): how long QScintilla's
# background wrapping and styling keep a core busy after opening 20 MB and 100 MB, how right the
# scroll bar is meanwhile, and that opening stays as fast. Each open runs in the usual 1280 pixel
# window, and 100 MB once more in a 640 pixel one, where most lines wrap.
# ORVANE_BENCH_SETTLES: runs of each (3).

settle_benchmarks() {
  local runs="${ORVANE_BENCH_SETTLES:-3}" i size
  [ -x "$bin/open_bench" ] || { echo "missing $bin/open_bench: build the benchmarks first" >&2; return 2; }
  for i in $(seq "$runs"); do
    for size in 20 100; do
      step "settle ${size} MB, run $i of $runs"
      "$bin/open_bench" "$work/doc$size.htm" "settle${size}mb" >>"$out"
    done
    step "settle 100 MB in a 640 pixel window, run $i of $runs"
    "$bin/open_bench" "$work/doc100.htm" "settle100mb_narrow" --width 640 >>"$out"
  done
}

# The summary rows, in run-benchmarks.sh's table (its f, fmin, verdict and row helpers).
settle_summary() {
  local label size target k
  for label in settle20mb settle100mb settle100mb_narrow; do
    k="open.$label"
    case $label in
      settle20mb) size="20 MB" target=0.4 ;;
      settle100mb) size="100 MB" target=2 ;;
      *) size="100 MB, 640 px" target=2 ;;
    esac
    local settled paint
    settled=$(awk -v v="$(f "$k.settled_ms")" 'BEGIN { if (v != "") printf "%.2f", v / 1000 }')
    row "12 open $size, settled (s)" "median $settled, min $(awk -v v="$(fmin "$k.settled_ms")" 'BEGIN { if (v != "") printf "%.2f", v / 1000 }')" "< $target" "$(verdict "$settled" "$target")"
    row "12   scroll range off its final one (%)" "worst $(f "$k.scroll_range_worst_error_pct") (first $(f "$k.scroll_range_first" | cut -d. -f1), final $(f "$k.scroll_range_final" | cut -d. -f1))" "< 3" "$(verdict "$(f "$k.scroll_range_worst_error_pct")" 3)"
    row "12   within 3 % of it from (ms after the open)" "median $(f "$k.scroll_range_right_after_ms")" "" "info"
    paint=$(f "$k.paint_ms")
    target=200; [ "$label" != settle20mb ] && target=600
    row "12   first screen painted (ms)" "median $paint, min $(fmin "$k.paint_ms")" "< $target" "$(verdict "$paint" "$target")"
    row "12   peak RSS over file size" "$(f "$k.peak_ratio") x ($(f "$k.peak_delta_mb") MB)" "< 2.6 x" "$(verdict "$(f "$k.peak_ratio")" 2.6)"
    row "12   longest background tick (ms)" "median $(f "$k.background_longest_tick_ms"), ticks $(f "$k.background_ticks")" "" "info"
  done
}
