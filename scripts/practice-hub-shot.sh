#!/usr/bin/env bash
# Screenshots the Tools tab's practice hub and a drill the test hook opens:
# runs orvane-rs twice on a temporary data folder on a virtual X display
# (xcb, Mesa's software rasteriser) and writes hub.png, drill.png and
# jad-page.png (the embedded Jad page, started at once) into DIR.
#   scripts/practice-hub-shot.sh OUT_DIR
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "Usage: $0 OUT_DIR" >&2
  exit 2
fi
out="$1"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
build="${BUILD_DIR:-build}"
settle="${SETTLE_SECONDS:-10}"
cmake --build "$build" --target orvane-rs orvane_content_pack orvane_arena_assets
app="$(cd "$build/src/app" && pwd)/orvane-rs"
resources="${ORVANE_RESOURCES:-$(cd "$build/src/app/resources" && pwd)}"

# The Jad page's web view: on a virtual display its GL scene graph reaches
# the screen black, so it draws in software here. Chromium's sandbox refuses
# to start as root (CI), so only then it is switched off for the shot.
webSandbox=""
if [ "$(id -u)" = 0 ]; then
  webSandbox="QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: a fresh data folder with one active profile (so no first-run
# sheet covers the page), the given user defaults, a screenshot after
# `settle` seconds.
shoot() {
  local name="$1" defaults="$2"
  local root="$work/$name"
  mkdir -p "$root/config/OrvaneRS" "$root/data"
  printf '%s\n' "$defaults" > "$root/config/OrvaneRS/defaults.json"
  XDG_CONFIG_HOME="$root/config" ORVANE_RESOURCES="$resources" \
    "$app" --headless --bootstrap --data-dir "$root/data" > /dev/null
  sqlite3 "$root/data/player.db" "INSERT INTO profile (id, name, rsn, account_type, is_active, created_at, updated_at)
    VALUES ('practice-shot', 'Practice', 'Zezima', 'main', 1, '2026-01-05T08:00:00.000Z', '2026-01-05T08:00:00.000Z')"
  XDG_CONFIG_HOME="$root/config" ORVANE_RESOURCES="$resources" QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
    QT_QUICK_BACKEND=software env $webSandbox xvfb-run -a -s "-screen 0 1600x1000x24" sh -c '
      "$1" --data-dir "$2" & pid=$!
      sleep "$3"
      xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$4"
      kill "$pid"; wait "$pid" 2>/dev/null || true' \
    shot "$app" "$root/data" "$settle" "$out/$name.png"
  echo "$out/$name.png"
}

# The window opens on Tools while the hook key holds any text; an empty one
# matches no scenario, so the hub itself is shown.
shoot hub '{"orvane.tools.section": "practice", "orvane.testing.backgroundPracticeScenario": ""}'
shoot drill '{"orvane.testing.backgroundPracticeScenario": "multi-jad-6"}'
shoot jad-page '{"orvane.testing.backgroundPracticeScenario": "inferno-triple-jad", "orvane.testing.backgroundJadAutoStart": true}'
