# Shared by the measuring scripts of the window under Xvfb (sourced after BUILD_DIR is known).
# Sets `bin` and `work`, starts Xvfb, and gives `start_lume`, `find_window`, `title_menu_tick`,
# `grab`, `same`, `wait_for`, `cpu` and `share`.
set -euo pipefail
bin=$(cd "${1:-build}/bin" && pwd)
work=$(mktemp -d)
lume=
xvfb=
trap 'kill $lume $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
"$bin/lume-tool" sample "$work/game" >/dev/null

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" SDL_AUDIODRIVER=dummy

hz=$(getconf CLK_TCK)
# Plays the sample game in the window; its process id is `lume`.
start_lume() {
  "$bin/lume" "$work/game" >/dev/null 2>&1 &
  lume=$!
}
# CPU ticks the game has used so far.
cpu() { awk '{print $14 + $15}' "/proc/$lume/stat"; }
# share BEFORE AFTER SECONDS: the share of one core used between two readings.
share() { python3 -c "print(f'{($2 - $1) / $hz / $3 * 100:.2f} %')"; }
# Ends the game as a termination signal does.
stop_lume() {
  kill -TERM "$lume"
  wait "$lume" || true
  lume=
}
# The tick at which the sample's title menu first runs (GameMode 5 to 6), from a headless run.
title_menu_tick() {
  "$bin/lume" --headless --seed 1 --ticks 600 --trace "$work/title.jsonl" "$work/game" >/dev/null
  local tick
  tick=$(python3 -c 'import json,sys
for e in map(json.loads, open(sys.argv[1])):
    if e["kind"] == "gamemode" and (e["from"], e["to"]) == (5, 6): print(e["tick"]); break' "$work/title.jsonl")
  [ -n "$tick" ] || { echo "the title menu never ran" >&2; exit 1; }
  echo "$tick"
}
# Waits for the game's window and sets X and Y to its place on the screen.
find_window() {
  local id=
  for _ in $(seq 300); do
    id=$(xwininfo -root -tree | awk '/"ORCHID LUME": / {print $1; exit}')
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "the game window did not appear" >&2; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$id")"
}
# grab WxH+X+Y FILE: that region of the window.
grab() {
  local at=${1#*+}
  import -window root -crop "${1%%+*}+$((X + ${at%%+*}))+$((Y + ${at#*+}))" +repage "png:$2"
}
# same REFERENCE WxH+X+Y: true when the window shows that region of the reference.
same() {
  convert "$1" -crop "$2" +repage "$work/want.png"
  grab "$2" "$work/got.png"
  [ "$({ compare -metric AE "$work/want.png" "$work/got.png" null: 2>&1 || true; } | cut -d' ' -f1)" = 0 ]
}
# wait_for REFERENCE WxH+X+Y: until the window shows that region of the reference (60 s at most).
wait_for() {
  for _ in $(seq 300); do
    same "$1" "$2" && return 0
    sleep 0.2
  done
  echo "the window never showed $(basename "$1" .png)" >&2
  exit 1
}
