#!/usr/bin/env bash
# CPU of the real window under Xvfb during full-screen fades: the sample game with a title
# script that fades between the room and the lakeside over and over, a step of 1 every tick (257
# frames, about 8.5 s, a fade), every frame a cross-fade of the whole 800 x 600 picture.
# Usage: tests/bench/measure_scene_window.sh [BUILD_DIR]   (prints one line per figure)
source "$(dirname "$0")/window_bench_lib.sh" "${1:-build}"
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

start_lume
sleep 2
a=$(cpu)
sleep 20
b=$(cpu)
echo "during full-screen fades (20 s): $(share "$a" "$b" 20)"
stop_lume
