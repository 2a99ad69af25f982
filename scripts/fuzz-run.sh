#!/bin/sh
# Runs one libFuzzer target for SECONDS from its seeds and prints one line:
# target, executions, seconds, crashes. Its log and any crashing input stay
# in FUZZ_DIR/logs and FUZZ_DIR/crashes/<target>.
# Usage: scripts/fuzz-run.sh FUZZ_DIR TARGET SECONDS MAX_LEN
set -u
dir=$1 target=$2 seconds=$3 max_len=$4
mkdir -p "$dir/corpus/$target" "$dir/logs" "$dir/crashes/$target"
log="$dir/logs/$target.log"
"$dir/${target}_fuzzer" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=4096 \
  -artifact_prefix="$dir/crashes/$target/" -print_final_stats=1 \
  "$dir/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1
status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
crashes=$(find "$dir/crashes/$target" -type f | wc -l)
printf '%-16s executions=%-10s seconds=%-5s crashes=%s exit=%s\n' "$target" "${runs:-?}" "${took:-?}" "$crashes" "$status"
