#!/usr/bin/env bash
# CPU of the real window under Xvfb during full-screen fades: the sample game with a title
# script that fades between the room and the lakeside over and over, a step of 1 every tick (257
# frames, about 8.5 s, a fade), every frame a cross-fade of the whole 800 x 600 picture.
# Usage: tests/bench/measure_scene_window.sh [BUILD_DIR]   (prints one line per figure)
set -euo pipefail
build=${1:-build}
bin=$(cd "$build/bin" && pwd)
work=$(mktemp -d)
lume=
xvfb=
trap 'kill $lume $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
"$bin/lume-tool" sample "$work/game" >/dev/null
cat >"$work/fades.txt" <<'EOF'
  LoadLayer 0, "bg\\room.TIM"
  LoadLayer 1, "bg\\lakeside.TIM"
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  ShowScene
again:
  LayerBlit 1, 0, 0, 0, 0, 0, 0
  FadeToScene 0, 1, 0, 0, 0, 0
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  FadeToScene 0, 1, 0, 0, 0, 0
  Goto again
EOF
"$bin/lume-tool" asm "$work/fades.txt" -o "$work/game/title/title"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" SDL_AUDIODRIVER=dummy

hz=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$lume/stat"; }
share() { python3 -c "print(f'{($2 - $1) / $hz / $3 * 100:.2f} %')"; }

"$bin/lume" "$work/game" >/dev/null 2>&1 &
lume=$!
sleep 2
a=$(cpu)
sleep 20
b=$(cpu)
echo "during full-screen fades (20 s): $(share "$a" "$b" 20)"
kill -TERM "$lume"
wait "$lume" || true
