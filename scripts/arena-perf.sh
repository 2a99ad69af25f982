#!/usr/bin/env bash
# Runs the arena performance harness under Xvfb for SECONDS per layer setting
# and prints one table of its last "arena-perf" line per run.
# Usage: scripts/arena-perf.sh [SECONDS] [LAYERS...]   (default: 30; all, then each layer off)
set -u
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
if [ "$#" -gt 0 ]; then
  settings=("$@")
else
  settings=("actors,projectiles,feedback" "projectiles,feedback" "actors,feedback" "actors,projectiles")
fi
binary="${ORVANE_BUILD_DIR:-build}/src/app/orvane-rs"
if [ ! -x "$binary" ]; then
  echo "arena-perf: $binary is not built" >&2
  exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }

renderer=""
rows=()
status=0
for layers in "${settings[@]}"; do
  log="$work/run.log"
  : >"$log"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  mkdir -p "$work/data"
  DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb ORVANE_ARENA_PERF=1 ORVANE_ARENA_PERF_LAYERS="$layers" \
    QT_LOGGING_RULES="ArenaPerformance.info=true" "$binary" --data-dir "$work/data" 2>"$log" &
  app=$!
  sleep "$seconds"
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  : >"$work/display"
  line="$(grep -o 'arena-perf seconds=.*' "$log" | tail -1)"
  if [ -z "$line" ]; then
    echo "arena-perf: no arena-perf line for layers $layers; last stderr lines:" >&2
    tail -n 15 "$log" >&2
    status=1
    continue
  fi
  [ -z "$renderer" ] && renderer="$(sed -n 's/.*arena-gl renderer=//p' "$log" | head -1)"
  fov="${line##* fov=}"
  rows+=("$(printf '%-30s %10s %6s %10s %10s  %s' "$(field layers "$line")" "$(field frame_p95_ms "$line")" \
    "$(field verdict "$line")" "$(field update_avg_ms "$line")" "$(field update_p95_ms "$line")" "$fov")")
done

echo "GL_RENDERER: ${renderer:-unknown} · nproc: $(nproc) · LP_NUM_THREADS: ${LP_NUM_THREADS:-unset} · ${seconds} s per run"
printf '%-30s %10s %6s %10s %10s  %s\n' "layers" "p95 ms" "60fps" "upd avg" "upd p95" "FOV"
for row in "${rows[@]}"; do
  echo "$row"
done
exit "$status"
