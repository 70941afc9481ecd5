# shellcheck shell=bash disable=SC2154  # repo, build, bin, work and out: run-benchmarks.sh sets them
# Sourced by run-benchmarks.sh (ORVANE_BENCH_ONLY=styling runs this part alone).

styling_benchmarks() {
  :
}

styling_summary() {
  :
}
