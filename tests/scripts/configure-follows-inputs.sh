#!/usr/bin/env bash
# scripts/configure.sh over a small project: it configures when its arguments change, also when an
# argument is left out (the option is back at its default), and only then; a directory cmake
# configured without it keeps its cache; a failed configure is run again.
#
# Usage: configure-follows-inputs.sh REPOSITORY
set -euo pipefail
repo="$1"
fixture="$repo/tests/scripts/configure-fixture"
work="$(mktemp -d "${TMPDIR:-/tmp}/orvane-configure.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0

# Each case: the build directory, how it is configured (configure.sh with arguments, or plain cmake
# for a directory the script did not configure), the arguments, and the last line configures.txt must
# then hold, or "unchanged" when no configure may run, or "fails" when the configure must fail.
# The cases run in order, each on the directory the earlier ones left.
cases="$(cat <<'TABLE'
a | configure.sh | -DFIXTURE_OPTION=ON                        | option=ON value=default type=
a | configure.sh | -DFIXTURE_OPTION=ON                        | unchanged
a | configure.sh |                                            | option=OFF value=default type=
a | configure.sh |                                            | unchanged
a | configure.sh | -DFIXTURE_VALUE=x -DCMAKE_BUILD_TYPE=Debug | option=OFF value=x type=Debug
a | configure.sh | -DCMAKE_BUILD_TYPE=Debug                   | option=OFF value=default type=Debug
a | configure.sh | -DFIXTURE_FAIL=ON                          | fails
a | configure.sh | -DFIXTURE_FAIL=ON                          | fails
a | configure.sh | -DCMAKE_BUILD_TYPE=Debug                   | option=OFF value=default type=Debug
a | configure.sh | -DCMAKE_BUILD_TYPE=Debug                   | unchanged
b | cmake        | -DFIXTURE_OPTION=ON                        | option=ON value=default type=
b | configure.sh | -DFIXTURE_VALUE=y                          | option=ON value=y type=
b | configure.sh | -DFIXTURE_VALUE=y                          | unchanged
b | configure.sh |                                            | option=OFF value=default type=
TABLE
)"

indent() { sed 's/^/     /'; }

# passes STATUS BEFORE AFTER EXPECTED: whether a run that exited STATUS, and turned configures.txt
# from BEFORE into AFTER, did what the case expects.
passes() {
  local status="$1" before="$2" after="$3" expected="$4"
  case "$expected" in
    fails) [ "$status" -ne 0 ] && grep -q 'as FIXTURE_FAIL asks' "$work/log" ;;
    unchanged) [ "$status" -eq 0 ] && [ "$after" = "$before" ] ;;
    *) [ "$status" -eq 0 ] && [ "$after" != "$before" ] && [ "$(tail -n 1 <<<"$after")" = "$expected" ] ;;
  esac
}

while IFS='|' read -r dir how args expected; do
  dir="$(xargs <<<"$dir")" how="$(xargs <<<"$how")" args="$(xargs <<<"$args")" expected="$(xargs <<<"$expected")"
  build="$work/$dir"
  read -r -a words <<<"$args"
  if [ "$how" = cmake ]; then
    command=(cmake -S "$fixture" -B "$build" -G Ninja "${words[@]}")
  else
    command=(bash "$repo/scripts/configure.sh" "$build" -S "$fixture" "${words[@]}")
  fi
  before="$(cat "$build/configures.txt" 2>/dev/null || true)"
  status=0
  "${command[@]}" >"$work/log" 2>&1 || status=$?
  after="$(cat "$build/configures.txt" 2>/dev/null || true)"
  if passes "$status" "$before" "$after" "$expected"; then
    echo "ok   $dir: $how [$args]: $expected"
  else
    echo "FAIL $dir: $how [$args]: expected $expected; exit $status, configures.txt:"
    indent <<<"$after"
    echo "     output:"
    indent <"$work/log"
    failures=$((failures + 1))
  fi
done <<<"$cases"

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
