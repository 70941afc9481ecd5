#!/usr/bin/env bash
# Runs tools/generate-html-vocabulary.py into a temporary directory and compares what it writes with
# the committed tables in resources/. Usage: vocabulary-is-current.sh PYTHON REPOSITORY
set -euo pipefail
python="$1"
repo="$2"
out="$(mktemp -d "${TMPDIR:-/tmp}/html-vocabulary.XXXXXX")"
trap 'rm -rf "$out"' EXIT
"$python" "$repo/tools/generate-html-vocabulary.py" "$out"
stale=0
for written in "$out"/*.cpp; do
  name="$(basename "$written")"
  if ! cmp -s "$written" "$repo/resources/$name"; then
    diff -u "$repo/resources/$name" "$written" | head -40 || true
    echo "resources/$name is not what tools/generate-html-vocabulary.py writes: run it and commit"
    stale=1
  fi
done
[ "$stale" = 0 ] && echo "the vocabulary tables in resources/ are what tools/generate-html-vocabulary.py writes"
exit "$stale"
