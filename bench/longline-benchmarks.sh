# shellcheck shell=bash disable=SC2154  # repo, build, bin, work and out: run-benchmarks.sh sets them
# Sourced by run-benchmarks.sh (ORVANE_BENCH_ONLY=longline runs this part alone): typing, snippets
# and caret moves in the middle and at the end of a page that is one line of 2 MB and of 5 MB, word
# wrap on, with the default settings, the authoring settings (line numbers, the caret's line and
# column, keeping the indentation) and Complete as I type. ORVANE_BENCH_LINE_COUNT: keys per place
# and run (60; half as many snippets and clicks, a quarter as many Home and End).

longline_sizes=(2 5)
longline_profiles=(plain authoring complete)

longline_benchmarks() {
  local count="${ORVANE_BENCH_LINE_COUNT:-60}" size profile
  printf '[Settings]\n' >"$work/longline-plain.ini"
  printf '[Settings]\nLineNumbers=1\nKeepIndentation=1\nInsertSpaces=1\n' >"$work/longline-authoring.ini"
  printf '[Settings]\nCompleteAsYouType=1\n' >"$work/longline-complete.ini"
  for size in "${longline_sizes[@]}"; do
    "$bin/make_html" "$size" "$work/line$size.htm" 1 oneline
    for profile in "${longline_profiles[@]}"; do
      step "a single line of $size MB, $profile settings: keys, Bold, caret moves, middle and end"
      ORVANE_INI="$work/longline-$profile.ini" \
        "$bin/edit_bench" line "$work/line$size.htm" "${size}mb_$profile" settled "$count" >>"$out"
    done
  done
}

# The summary rows, in run-benchmarks.sh's table (its r and row helpers): p95 from the action to the
# edit control's next paint, against one frame at 60 Hz.
longline_summary() {
  local size profile what k p95
  for size in "${longline_sizes[@]}"; do
    for profile in "${longline_profiles[@]}"; do
      for what in key_middle key_end bold_middle bold_end move_middle move_end click_middle click_end \
        home_end_middle home_end_end; do
        k="line.${size}mb_$profile.settled.$what.latency_ms"
        p95=$(r "$k" p95)
        row "2 ${size} MB line, $profile, $what (ms)" "p95 $p95, median $(r "$k" median), max $(r "$k" max)" \
          "< 16" "$(verdict "$p95" 16)"
      done
    done
  done
}
