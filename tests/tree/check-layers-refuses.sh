#!/usr/bin/env bash
# The layer check over a small tree with the real layers.txt: it must name each forbidden include
# (an include up the layers, a plain layer including Qt, a header of no layer) and nothing else.
set -euo pipefail
repo="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cp "$repo/layers.txt" "$tree/"
mkdir -p "$tree/framework" "$tree/dialogs/qt" "$tree/editor/qt" "$tree/app/qt"
printf '#include "editor/QuenView.h"\n#include <string>\n' >"$tree/framework/Up.h"
printf '#include "framework/CommandTarget.h"\n#include <QWidget>\n' >"$tree/editor/Plain.cpp"
printf '#include <Qsci/qsciscintilla.h>\n#include "editor/QuenView.h"\n#include "dialogs/qt/DialogWindow.h"\n' >"$tree/editor/qt/Fine.cpp"
printf '#include "editor/qt/DocumentWindow.h"\n' >"$tree/dialogs/qt/Up.cpp"
printf '#include "somewhere/Else.h"\n#include "app/qt/MainFrame.h"\n' >"$tree/app/qt/Own.cpp"
set +e
output="$(python3 "$repo/scripts/check-layers.py" "$tree")"
status=$?
set -e
expected="app/qt/Own.cpp:1: \"somewhere/Else.h\" belongs to no layer of layers.txt
dialogs/qt/Up.cpp:1: dialogs/qt may not use editor/qt (\"editor/qt/DocumentWindow.h\")
editor/Plain.cpp:2: editor is plain C++ and may not include <QWidget>
framework/Up.h:1: framework may not use editor (\"editor/QuenView.h\")"
actual="$(printf '%s\n' "$output" | grep -v 'forbidden include' | sort)"
if [ "$status" -ne 1 ] || [ "$actual" != "$expected" ]; then
  printf 'exit %s, output:\n%s\n\nexpected:\n%s\n' "$status" "$output" "$expected" >&2
  exit 1
fi
echo "the layer check refuses each forbidden include"
