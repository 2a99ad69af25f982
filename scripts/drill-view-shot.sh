#!/usr/bin/env bash
# Renders one drill scenario's practice screen to a PNG on a virtual X display
# with Mesa's software rasteriser: scripts/drill-view-shot.sh SLUG OUT.png [ARGS...]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "Usage: $0 SLUG OUT.png [ARGS...]" >&2
  exit 2
fi
slug="$1"
out="$2"
shift 2
build="${BUILD_DIR:-build}"
cmake --build "$build" --target orvane-drill-view orvane_content_pack orvane_arena_assets
# A scratch data folder, so a shot never touches the player's own store.
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
ORVANE_RESOURCES="${ORVANE_RESOURCES:-$build/src/app/resources}" \
QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1600x1300x24" \
  "$build/tools/drill-view/orvane-drill-view" --scenario "$slug" --data-dir "$data" --screenshot "$out" "$@"
