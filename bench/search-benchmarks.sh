# shellcheck shell=bash disable=SC2154  # repo, build, bin, work and out: run-benchmarks.sh sets them
# Sourced by run-benchmarks.sh (ORVANE_BENCH_ONLY=search runs this part alone).

search_benchmarks() {
  :
}

search_summary() {
  :
}
