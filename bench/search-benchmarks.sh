# shellcheck shell=bash disable=SC2154  # repo, build, bin, work and out: run-benchmarks.sh sets them
# Searching 20 MB, sourced by run-benchmarks.sh (ORVANE_BENCH_ONLY=search runs this part alone):
# Replace All of about 58,000 matches, each undone, and searches that find nothing, each way.
# ORVANE_BENCH_SEARCH_RUNS: runs of each (5).

search_benchmarks() {
  local runs="${ORVANE_BENCH_SEARCH_RUNS:-5}"
  [ -x "$bin/search_bench" ] || { echo "missing $bin/search_bench: build the benchmarks first" >&2; return 2; }
  step "searching 20 MB: Replace All and searches that find nothing, $runs runs each"
  "$bin/search_bench" "$work/doc20.htm" 20mb "$runs" >>"$out"
}

# The summary rows, in run-benchmarks.sh's table (its f, verdict and row helpers).
search_summary() {
  local k=search.20mb name v way
  for name in word_any_case word_match_case regex_groups; do
    v=$(f "$k.${name}_ms")
    row "3 20 MB, Replace All $name (ms)" "$v ($(f "$k.${name}_count") replaced)" "< 120" "$(verdict "$v" 120)"
  done
  for name in text text_match_case text_whole_word regex regex_classes; do
    for way in forwards backwards; do
      v=$(f "$k.miss_${name}_${way}_ms")
      case $name in
        text*) row "3 20 MB, miss $name $way (ms)" "$v" "< 20" "$(verdict "$v" 20)" ;;
        *) row "3 20 MB, miss $name $way (ms)" "$v" "< 150" "$(verdict "$v" 150)" ;;
      esac
    done
  done
}
