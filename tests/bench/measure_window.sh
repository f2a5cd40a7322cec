#!/usr/bin/env bash
# Start-up, idle CPU and peak memory of the real window under Xvfb, on the sample game.
# Usage: tests/bench/measure_window.sh [BUILD_DIR]   (prints one line per figure)
set -euo pipefail
build=${1:-build}
bin=$(cd "$build/bin" && pwd)
work=$(mktemp -d)
lume=
trap 'kill $lume $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
"$bin/lume-tool" sample "$work/game" >/dev/null
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" SDL_AUDIODRIVER=dummy
export LUME_FIRST_PRESENT_FILE="$work/first"

samples=()
for run in 1 2 3 4 5; do
  rm -f "$work/first"
  start=$(date +%s%N)
  "$bin/lume" "$work/game" >/dev/null 2>&1 &
  lume=$!
  for _ in $(seq 300); do [ -s "$work/first" ] && break; sleep 0.01; done
  [ -s "$work/first" ] || { echo "no frame was presented within 3 s" >&2; exit 1; }
  samples+=($(( ($(cat "$work/first") - start) / 1000000 )))
  if [ "$run" -lt 5 ]; then kill -TERM "$lume"; wait "$lume" || true; fi
done
echo "first present after start (ms, 5 runs): ${samples[*]}"

sleep 2
hz=$(getconf CLK_TCK)
read -r u1 s1 < <(awk '{print $14, $15}' "/proc/$lume/stat")
sleep 20
read -r u2 s2 < <(awk '{print $14, $15}' "/proc/$lume/stat")
echo "idle CPU over 20 s: $(python3 -c "print(f'{($u2+$s2-$u1-$s1)/$hz/20*100:.2f} %')")"
echo "peak RSS: $(awk '/VmHWM/ {print $2, $3}' "/proc/$lume/status")"
kill -TERM "$lume"
wait "$lume" || true
