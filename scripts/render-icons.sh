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

cat >"$work/render.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

// render SVG SIZE PNG
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) return 2;
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) return 1;
    const int size = std::atoi(argv[2]);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
CPP
# shellcheck disable=SC2046  # pkg-config's flags are separate words
g++ -std=c++20 -fPIC -O1 "$work/render.cpp" -o "$work/render" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
render() { QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$work/render" "$@"; }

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
