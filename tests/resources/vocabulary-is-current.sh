#!/usr/bin/env bash
# Runs tools/generate-html-vocabulary.py into a temporary file and compares it with the committed
# resources/HtmlVocabulary.cpp. Usage: vocabulary-is-current.sh PYTHON REPOSITORY
set -euo pipefail
python="$1"
repo="$2"
out="$(mktemp "${TMPDIR:-/tmp}/html-vocabulary.XXXXXX.cpp")"
trap 'rm -f "$out"' EXIT
"$python" "$repo/tools/generate-html-vocabulary.py" "$out"
if ! cmp -s "$out" "$repo/resources/HtmlVocabulary.cpp"; then
  diff -u "$repo/resources/HtmlVocabulary.cpp" "$out" | head -40
  echo "resources/HtmlVocabulary.cpp is not what tools/generate-html-vocabulary.py writes: run it and commit"
  exit 1
fi
echo "resources/HtmlVocabulary.cpp is what tools/generate-html-vocabulary.py writes"
