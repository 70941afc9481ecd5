#!/usr/bin/env bash
# Checks that every C++ source of the repository is formatted as .clang-format says (clang-format
# --dry-run); with --fix, formats them in place instead.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>"${TMPDIR:-/tmp}/orvane-format.$$"; then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' "${TMPDIR:-/tmp}/orvane-format.$$" | cut -d: -f1 | sort -u | sed 's/$/: not formatted (scripts\/check-format.sh --fix)/'
  rm -f "${TMPDIR:-/tmp}/orvane-format.$$"
  exit 1
fi
rm -f "${TMPDIR:-/tmp}/orvane-format.$$"
echo "format: ${#files[@]} files as .clang-format says"
