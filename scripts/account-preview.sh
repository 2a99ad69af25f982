#!/usr/bin/env bash
# Renders the Account page and the audit sheet with fixture data on a
# virtual X display (the real window system path, not offscreen) into DIR.
set -euo pipefail
out="${1:-/tmp/orvane-account-preview}"
build="${BUILD_DIR:-build}"
cmake --build "$build" --target orvane-account-preview
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" "$build/tools/account-preview/orvane-account-preview" --out "$out"
