#!/usr/bin/env bash
# Start-up, idle CPU and peak memory of the real window under Xvfb, on the sample game.
# Usage: tests/bench/measure_window.sh [BUILD_DIR]   (prints one line per figure)
source "$(dirname "$0")/window_bench_lib.sh" "${1:-build}"
export LUME_FIRST_PRESENT_FILE="$work/first"

samples=()
for run in 1 2 3 4 5; do
  rm -f "$work/first"
  start=$(date +%s%N)
  start_lume
  for _ in $(seq 300); do [ -s "$work/first" ] && break; sleep 0.01; done
  [ -s "$work/first" ] || { echo "no frame was presented within 3 s" >&2; exit 1; }
  samples+=($(( ($(cat "$work/first") - start) / 1000000 )))
  if [ "$run" -lt 5 ]; then stop_lume; fi
done
echo "first present after start (ms, 5 runs): ${samples[*]}"

sleep 2
a=$(cpu)
sleep 20
b=$(cpu)
echo "idle CPU over 20 s: $(share "$a" "$b" 20)"
echo "peak RSS: $(awk '/VmHWM/ {print $2, $3}' "/proc/$lume/status")"
stop_lume
