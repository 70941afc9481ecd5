#!/usr/bin/env bash
# Renders the icons' SVG sources into the PNG files the program loads: the toolbar images at 16 and
# 32 pixels, the program's icon in the hicolor sizes. PNGs load without Qt's SVG icon engine, which
# would otherwise be loaded, and every SVG parsed, while the program starts. Run after changing an
# SVG in resources/icons; the PNGs are kept in the repository.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
icons="$repo/resources/icons"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The renderer, tools/render_icon.cpp, is built in the build directory like the program
# (scripts/setup.sh: $ORVANE_BUILD_DIR, default build/main).
"$repo/scripts/setup.sh" render_icon
renderer="${ORVANE_BUILD_DIR:-$repo/build/main}/tools/render_icon"
render() { QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$renderer" "$@"; }

mkdir -p "$icons/toolbar/png"
for svg in "$icons"/toolbar/*.svg; do
  name="$(basename "$svg" .svg)"
  for size in 16 32; do render "$svg" "$size" "$icons/toolbar/png/$name-$size.png"; done
done
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$icons/hicolor/${size}x${size}/apps"
  render "$icons/orvane.svg" "$size" "$icons/hicolor/${size}x${size}/apps/orvane.png"
done
echo "rendered into $icons"
