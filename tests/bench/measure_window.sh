#!/usr/bin/env bash
# Start-up, idle CPU and peak memory of the real window under Xvfb, on the sample game.
# Usage: tests/bench/measure_window.sh [BUILD_DIR]   (prints one line per figure)
# The first frame is timed from outside, as the X server shows it: by the workplace's frame timer
# (ffmon.c, which needs libx11-dev), found at $LUME_FFMON or beside the repository in
# ../shared/tools/. It reports when the window first showed a non-black frame, from the launch.
source "$(dirname "$0")/window_bench_lib.sh" "${1:-build}"
ffmon_source=${LUME_FFMON:-$(cd "$(dirname "$0")/../.." && pwd)/../shared/tools/ffmon.c}
[ -f "$ffmon_source" ] || { echo "no frame timer at $ffmon_source (set LUME_FFMON)" >&2; exit 1; }
cc -O2 -o "$work/ffmon" "$ffmon_source" -lX11

samples=()
for run in 1 2 3 4 5; do
  ms=$("$work/ffmon" -t 10 -s 1500 -- "$bin/lume" "$work/game" 2>/dev/null |
    sed -n 's/.*first_nonblack_ms=\([0-9.-]*\).*/\1/p')
  [ -n "$ms" ] || { echo "no frame was shown within 10 s" >&2; exit 1; }
  samples+=("$ms")
done
echo "first non-black frame after start (ms, 5 runs): ${samples[*]}"

start_lume
sleep 2
a=$(cpu)
sleep 20
b=$(cpu)
echo "idle CPU over 20 s: $(share "$a" "$b" 20)"
echo "peak RSS: $(awk '/VmHWM/ {print $2, $3}' "/proc/$lume/status")"
stop_lume
