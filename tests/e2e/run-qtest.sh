#!/usr/bin/env bash
# Runs the QtTest binary named by QTEST_BIN on the X server the runner started.
set -euo pipefail
QT_QPA_PLATFORM=xcb exec "$QTEST_BIN"
