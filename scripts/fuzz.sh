#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs one target for a while, growing a working corpus outside the repository.
#
# Usage: scripts/fuzz.sh TARGET SECONDS [JOBS]
#   TARGET   profile, window_placement, number_text, dialogs, document or recovery_journal (fuzz/TARGET_fuzz.cpp)
#   SECONDS  how long to fuzz
#   JOBS     fuzzing processes at once (default 1)
#
# The build lives in build/fuzz ($ORVANE_FUZZ_BUILD_DIR names another). The working corpus is
# $ORVANE_FUZZ_WORK/TARGET (default ~/.cache/orvane-fuzz/TARGET): it starts from the committed
# fuzz/corpus/TARGET, keeps every new input the fuzzer finds, and inputs that broke a check or
# crashed go to its crashes/ folder. Ends with the run's executions and coverage.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets=(profile window_placement number_text dialogs document recovery_journal)

usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS [JOBS]   (TARGET: ${targets[*]})" >&2
  exit 2
}
if [ $# -lt 2 ] || [ $# -gt 3 ]; then usage; fi
target="$1" seconds="$2" jobs="${3:-1}"
[[ " ${targets[*]} " == *" $target "* ]] || usage
[[ "$seconds" =~ ^[0-9]+$ && "$jobs" =~ ^[1-9][0-9]*$ ]] || usage

"$repo/scripts/install-deps.sh" --fuzz
"$repo/scripts/build-qscintilla.sh"

build="${ORVANE_FUZZ_BUILD_DIR:-$repo/build/fuzz}"
"$repo/scripts/configure.sh" "$build" -S "$repo" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DORVANE_FUZZ=ON -DORVANE_SANITIZE=ON -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF
cmake --build "$build" -j "${ORVANE_FUZZ_BUILD_JOBS:-$(nproc)}" --target "fuzz_$target"

work="${ORVANE_FUZZ_WORK:-${XDG_CACHE_HOME:-$HOME/.cache}/orvane-fuzz}/$target"
mkdir -p "$work/corpus" "$work/crashes"
log="$work/run.log"

# A sanitizer report or a broken check stops the run at once; leaks in system libraries are not ours.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$repo/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The document target saves files, and every save is flushed to disk: on a memory file system
# that costs nothing, so the fuzzer runs at its speed rather than the disk's.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
      -artifact_prefix="$work/crashes/")
[ "$jobs" -gt 1 ] && args+=(-fork="$jobs" -ignore_crashes=0)

echo "fuzzing $target for ${seconds}s with $jobs job(s); corpus $work/corpus, log $log"
start=$(date +%s)
set +e
"$build/fuzz/fuzz_$target" "${args[@]}" "$work/corpus" "$repo/fuzz/corpus/$target" >"$log" 2>&1
rc=$?
set -e
elapsed=$(( $(date +%s) - start ))

# libFuzzer's status lines: "#EXECS <event> cov: C ft: F corp: N/SIZE ..." (fork mode: "#EXECS: cov: ...").
last="$(grep -E '^#[0-9]+:?[[:space:]]' "$log" | tail -n 1 || true)"
execs="$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last")"
cov="$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")"
ft="$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")"
corp="$(sed -nE 's/.* corp: ([0-9]+).*/\1/p' <<<"$last")"
echo "$target: ${elapsed}s, ${execs:-?} executions, cov ${cov:-?}, ft ${ft:-?}, corpus ${corp:-?} inputs, exit $rc"
if [ "$rc" -ne 0 ]; then
  grep -E 'ERROR: |check failed|SUMMARY: |Test unit written' "$log" | head -n 20 >&2 || true
  echo "the whole output is in $log" >&2
fi
exit "$rc"
