#!/usr/bin/env bash
# Renders one drill scenario's arena to a PNG on a virtual X display with
# Mesa's software rasteriser: scripts/arena-viewer-shot.sh SLUG OUT.png [ARGS...]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "Usage: $0 SLUG OUT.png [ARGS...]" >&2
  exit 2
fi
slug="$1"
out="$2"
shift 2
build="${BUILD_DIR:-build}"
cmake --build "$build" --target orvane-arena-viewer orvane_content_pack orvane_arena_assets
# The content pack the build wrote, unless the caller names other resources.
ORVANE_RESOURCES="${ORVANE_RESOURCES:-$build/src/app/resources}" \
QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1600x1200x24" \
  "$build/tools/arena-viewer/orvane-arena-viewer" --scenario "$slug" --screenshot "$out" "$@"
