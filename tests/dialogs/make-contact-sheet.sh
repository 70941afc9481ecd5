#!/usr/bin/env bash
# Draws every attribute dialog and lays them out on one contact sheet, each labelled with its number
# and caption.
#
# Usage: make-contact-sheet.sh BUILD_DIR OUT.png
# The dialogs are the real windows on the offscreen platform, at its default font, with a drawn
# caption bar (render-dialogs.sh); ImageMagick labels them and lays them out in rows of four.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: make-contact-sheet.sh BUILD_DIR OUT.png" >&2
  exit 2
fi
build="$1"
out="$2"
command -v montage >/dev/null || { echo "make-contact-sheet: montage is missing (scripts/install-deps.sh installs imagemagick)" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/orvane-sheet.XXXXXX")"
trap 'rm -rf "$work"' EXIT

bash "$here/render-dialogs.sh" "$build" "$work" >/dev/null

# Each dialog with its label under it, then rows of four, then the rows one below the other.
bg='#3a6ea5'
label_opts=(-font DejaVu-Sans -pointsize 13 -fill '#f0f0f0' -background "$bg")
tiles=()
n=0
while IFS=$'\t' read -r number caption _; do
  tile="$work/tile-$number.png"
  montage "${label_opts[@]}" -label "$number  $caption" "$work/$number.png" -geometry +0+0 "$tile"
  convert "$tile" -bordercolor "$bg" -border 10 "$tile"
  tiles+=("$tile")
  n=$((n + 1))
done <"$work/index.txt"
[ "$n" -gt 0 ] || { echo "make-contact-sheet: no dialogs were drawn" >&2; exit 1; }

rows=()
for ((i = 0; i < n; i += 4)); do
  row="$work/row-$i.png"
  convert -background "$bg" -gravity north "${tiles[@]:i:4}" +append +repage "$row"
  rows+=("$row")
done
mkdir -p "$(dirname "$out")"
convert -background "$bg" -gravity northwest "${rows[@]}" -append +repage -bordercolor "$bg" -border 6 -depth 8 "$out"
echo "$out"
