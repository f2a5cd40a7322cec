#!/usr/bin/env bash
# The soak: the sanitizer build plays the sample game in a real window under Xvfb for
# SOAK_SECONDS with auto mode on, saving into a slot and loading it back every minute, and
# watches for sanitizer reports, message boxes and the growth of the game's resident memory.
#
#   tests/soak/soak.sh BIN_DIR GAME_DIR
#
# BIN_DIR holds lume (built with LUME_SANITIZE=address); GAME_DIR is the sample game, which is
# copied and never written. SOAK_SECONDS (default 600) is how long the game plays; SOAK_WORK
# (default /tmp/lume-soak) holds the copy, the log, the reference pictures and the figures.
set -euo pipefail
[ $# = 2 ] || { echo "usage: soak.sh BIN_DIR GAME_DIR" >&2; exit 2; }
BIN=$(realpath "$1")
SAMPLE=$(realpath "$2")
SECONDS_TO_PLAY=${SOAK_SECONDS:-600}
WORK=${SOAK_WORK:-/tmp/lume-soak}
for tool in Xvfb xdotool xwininfo import compare convert python3; do
  command -v "$tool" >/dev/null || { echo "soak: $tool is not installed (make deps installs it)" >&2; exit 2; }
done

rm -rf "$WORK"
mkdir -p "$WORK/ref"
cp -a "$SAMPLE" "$WORK/game"
GAME="$WORK/game"
LOG="$WORK/lume.log"
# The window is at its default scale of 1, whatever the user chose for their own games.
export XDG_CONFIG_HOME="$WORK/config"
# Any finding of either sanitizer ends the game with a report in its log. The quarantine holds
# freed blocks back from reuse to catch use after free; at its default of 256 MB it fills for a
# long while and the resident memory grows without any leak, so a small one keeps the figure
# the game's own. Leaks are looked for when the game ends.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:quarantine_size_mb=4:thread_local_quarantine_size_kb=64
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export SDL_AUDIODRIVER=dummy

fail() {
  echo "soak: FAIL: $*" >&2
  [ -s "$LOG" ] && { echo "--- the game's output (last 40 lines) ---" >&2; tail -n 40 "$LOG" >&2; }
  exit 1
}

# --- where things are in the 800 x 600 picture ---
AWAY="790 10"                  # the pointer's rest: over nothing on any screen
TITLE_BUTTON=200x30+60+246     # the title's New game (fireflies drift between the buttons)
# The inside of the control bar's auto toggle. The bar is drawn over the scene and shows it
# through, so only the letters are the same on every page: white with auto mode off, yellow on.
AUTO_BUTTON=24x22+392+467
AUTO_OFF='#FFFFFF'
AUTO_ON='#FFE25A'
ACTION=84x27+500+565           # the save or load button of the save and load screens
# Points where the story waits for a click: the first choice, the map's entrance (open from the
# start), the slot machine's second and third stop and its stop-all button, the picture's centre.
# None lies on a title button.
NUDGES=("400 193" "244 167" "400 413" "580 413" "705 562" "400 300")

# --- reference pictures: the same input given headless, each run on a pristine copy (a run
# writes the system files, and the title pauses longer on a game's first start) ---
headless() {
  rm -rf "$WORK/ref/game"
  cp -a "$SAMPLE" "$WORK/ref/game"
  "$BIN/lume" --headless "$@" "$WORK/ref/game" >>"$WORK/ref/headless.log" 2>&1
}
headless --ticks 600 --trace "$WORK/ref/title.jsonl" ||
  fail "the headless title run exited with $?"
T=$(python3 -c 'import json,sys
for e in map(json.loads, open(sys.argv[1])):
    if e["kind"] == "gamemode" and (e["from"], e["to"]) == (5, 6): print(e["tick"]); break' "$WORK/ref/title.jsonl")
[ -n "$T" ] || fail "the title menu never ran headless"
# The title; New game; the first page with auto mode off; the bar's save button: the save screen
# with no row picked; Back; the bar's load button: the load screen with no row picked; Back; the
# bar's auto button. The pointer comes onto a button a few ticks before it clicks: a screen
# takes no click in the step in which the pointer came onto one of its buttons.
cat >"$WORK/ref/game.txt" <<EVENTS
1 move $AWAY
$((T + 4)) click 160 261
$((T + 6)) move $AWAY
$((T + 400)) move 596 479
$((T + 404)) click 596 479
$((T + 406)) move $AWAY
$((T + 500)) move 741 578
$((T + 504)) click 741 578
$((T + 506)) move $AWAY
$((T + 550)) move 628 479
$((T + 554)) click 628 479
$((T + 556)) move $AWAY
$((T + 600)) move 741 578
$((T + 604)) click 741 578
$((T + 606)) move $AWAY
$((T + 650)) move 404 478
$((T + 654)) click 404 478
$((T + 656)) move $AWAY
EVENTS
headless --ticks $((T + 671)) --events "$WORK/ref/game.txt" --shot "$((T + 2)):$WORK/ref/title.png" \
  --shot "$((T + 400)):$WORK/ref/page.png" --shot "$((T + 490)):$WORK/ref/save-screen.png" \
  --shot "$((T + 590)):$WORK/ref/load-screen.png" --shot "$((T + 656)):$WORK/ref/auto-on.png" ||
  fail "the headless reference run exited with $?"
crop() { convert "$WORK/ref/$1.png" -crop "$2" +repage "$WORK/ref/$3.png"; }
crop title "$TITLE_BUTTON" want-title
crop page "$AUTO_BUTTON" auto-off
crop auto-on "$AUTO_BUTTON" auto-on
crop save-screen "$ACTION" want-save-screen
crop load-screen "$ACTION" want-load-screen
# pixels_differ A B: how many pixels of two pictures of the same size differ.
pixels_differ() { { compare -metric AE "$1" "$2" null: 2>&1 || true; } | cut -d' ' -f1; }
# colour_count PICTURE COLOUR: how many of its pixels are of that colour.
colour_count() {
  convert "$1" -format %c histogram:info:- | awk -v c="$2" 'toupper($3) == c {n = $1} END {print n + 0}'
}
letters=$(colour_count "$WORK/ref/auto-off.png" "$AUTO_OFF")
[ "$letters" -gt 20 ] && [ "$(colour_count "$WORK/ref/auto-on.png" "$AUTO_ON")" = "$letters" ] ||
  fail "the reference run did not show auto mode off and on on the bar"
[ "$(pixels_differ "$WORK/ref/want-save-screen.png" "$WORK/ref/want-load-screen.png")" != 0 ] ||
  fail "the reference run did not open the save and load screens"

# --- the window ---
exec 3>"$WORK/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$WORK/display")"
lume=
trap '[ -n "$lume" ] && kill -KILL "$lume" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null || true' EXIT
# Interrupted (Ctrl-C on make soak), the script leaves through its exit trap too: neither the game
# nor the server is left running.
trap 'exit 130' INT
trap 'exit 143' TERM

"$BIN/lume" --record "$WORK/session.txt" "$GAME" >"$LOG" 2>&1 &
lume=$!
game=
for _ in $(seq 900); do
  game=$(xwininfo -root -tree | grep -F '"ORCHID LUME": ' | awk '{print $1; exit}' || true)
  [ -n "$game" ] && break
  kill -0 "$lume" 2>/dev/null || fail "the game ended before its window came"
  sleep 0.1
done
[ -n "$game" ] || fail "the game's window did not come"
eval "$(xdotool getwindowgeometry --shell "$game")"
xdotool windowfocus --sync "$game"

# The run's checks, made at every step: the game runs, its log holds no sanitizer report, and
# no window other than the game's is on the screen (a message box is one of the game's own).
check() {
  kill -0 "$lume" 2>/dev/null || fail "the game ended while $1"
  grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$LOG" && fail "a sanitizer report while $1"
  local others
  others=$(xwininfo -root -children | sed -n 's/^ *0x[0-9a-f]* "\(.*\)": .*/\1/p' | grep -vxF "ORCHID LUME" || true)
  [ -z "$others" ] || {
    import -window root "png:$WORK/box.png"
    fail "a window other than the game's while $1: $others (see box.png)"
  }
}
move_away() { xdotool mousemove $((X + ${AWAY% *})) $((Y + ${AWAY#* })); }
# click X Y: the pointer rests on the point first (a screen takes no click in the step in which
# the pointer came onto one of its rows), then a real left click held for a few frames (a press
# and a release in the same frame make no click), then the pointer rests away.
click() {
  xdotool mousemove $((X + $1)) $((Y + $2)) sleep 0.3 mousedown 1 sleep 0.15 mouseup 1 sleep 0.1
  move_away
}
# grab REGION: the window's REGION (WxH+X+Y in the picture) into now.png.
grab() {
  local size=${1%%+*} at=${1#*+}
  import -window root -crop "$size+$((X + ${at%%+*}))+$((Y + ${at#*+}))" +repage "png:$WORK/now.png"
}
# shows REGION NAME: whether the window's REGION shows the reference want-NAME.
shows() {
  grab "$1"
  [ "$(pixels_differ "$WORK/ref/want-$2.png" "$WORK/now.png")" = 0 ]
}
# auto_mode: on or off as the bar shows it, none when no bar is shown.
auto_mode() {
  grab "$AUTO_BUTTON"
  if [ "$(colour_count "$WORK/now.png" "$AUTO_ON")" = "$letters" ]; then
    echo on
  elif [ "$(colour_count "$WORK/now.png" "$AUTO_OFF")" = "$letters" ]; then
    echo off
  else
    echo none
  fi
}

START=$(date +%s)
elapsed() { echo $(($(date +%s) - START)); }
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$lume/status"; }
: >"$WORK/rss.txt"
next_sample=0
sample_rss() {
  while [ "$(elapsed)" -ge "$next_sample" ]; do
    echo "$(elapsed) $(rss)" >>"$WORK/rss.txt"
    next_sample=$((next_sample + 10))
  done
}

saves=0
loads=0
games=0
nudges=0
nudge=0

# One step of play: New game at the title, auto mode on when it is off, otherwise a click where
# the story may be waiting for one.
play_step() {
  move_away
  sleep 0.2
  if shows "$TITLE_BUTTON" title; then
    click 160 261
    games=$((games + 1))
  elif [ "$(auto_mode)" = off ]; then
    click 404 478
  else
    click ${NUDGES[$nudge]}
    nudge=$(((nudge + 1) % ${#NUDGES[@]}))
    nudges=$((nudges + 1))
  fi
}

# open_screen X Y SCREEN: clicks the bar's button at (X, Y) until the SCREEN comes, keeping the
# game moving meanwhile: the bar is hidden in scenes, choices, the map and the slot machine, where
# nothing lies at the button's place. Up to 90 s.
open_screen() {
  local until=$(($(elapsed) + 90))
  while [ "$(elapsed)" -lt "$until" ]; do
    check "opening the $3"
    sample_rss
    click "$1" "$2"
    for _ in 1 2 3 4; do
      sleep 0.5
      shows "$ACTION" "$3" && return 0
    done
    play_step
  done
  fail "the $3 did not open in 90 s"
}

# The minute's save into slot ROW with a typed comment, and its load.
save_and_load() {
  local row=$((saves % 4)) file stamp comment
  file=$(printf "%s/data/d%02d/game.dat" "$GAME" "$row")
  stamp=$(stat -c %y "$file" 2>/dev/null || echo none)
  comment="soak $((saves + 1))"
  open_screen 596 479 save-screen
  click 300 $((69 + 22 * row))
  sleep 0.5
  click 430 529
  sleep 1
  xdotool windowfocus --sync "$game" type --delay 60 "$comment"
  xdotool key Return
  sleep 0.5
  click 541 578
  for _ in $(seq 40); do
    check "saving into slot $row"
    [ "$(stat -c %y "$file" 2>/dev/null || echo none)" != "$stamp" ] && break
    sleep 0.5
  done
  [ "$(stat -c %y "$file" 2>/dev/null || echo none)" != "$stamp" ] || fail "the save into slot $row wrote no file"
  saves=$((saves + 1))
  click 741 578
  sleep 1
  open_screen 628 479 load-screen
  click 300 $((69 + 22 * row))
  sleep 0.5
  click 541 578
  # A loaded game has auto mode off and is back in its page.
  for _ in $(seq 40); do
    check "loading slot $row"
    [ "$(auto_mode)" = off ] && break
    sleep 0.5
  done
  [ "$(auto_mode)" = off ] || fail "the load of slot $row did not bring the game back (see now.png)"
  loads=$((loads + 1))
}

# The first save and load come half-way through the first minute, so that what they load and
# make once (the save and load screens' pictures, the game's image) is in the figure the growth
# is measured from; then one every minute.
sample_rss
next_save=30
while [ "$(elapsed)" -lt "$SECONDS_TO_PLAY" ]; do
  check "playing"
  sample_rss
  if [ "$(elapsed)" -ge "$next_save" ]; then
    save_and_load
    next_save=$((next_save + 60))
  else
    play_step
    sleep 2
  fi
done
check "playing to the end"
echo "$(elapsed) $(rss)" >>"$WORK/rss.txt"

kill -TERM "$lume"
code=0
wait "$lume" || code=$?
lume=
grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$LOG" && fail "a sanitizer report at the end"
[ "$code" = 0 ] || fail "SIGTERM did not end the game cleanly: exit code $code"

# --- figures ---
python3 - "$WORK/rss.txt" "$WORK/session.txt" "$saves" "$loads" "$games" "$nudges" <<'PY'
import sys
samples = [tuple(map(int, line.split())) for line in open(sys.argv[1]) if len(line.split()) == 2]
session = open(sys.argv[2]).read().splitlines()
clicks = sum(1 for line in session if line.endswith(" down left"))
ticks = next((line.split()[-1] for line in session if line.startswith("# the session ended at tick ")), "?")
saves, loads, games, nudges = map(int, sys.argv[3:7])
end = samples[-1][0]
first = next((kb for t, kb in samples if t >= 60), samples[0][1])
last = samples[-1][1]
peak = max(kb for _, kb in samples)
# A single sample swings by a few MB with where the minute's cycle of play, save and load is; the
# median of a whole minute's samples does not. The growth is the last minute's median over the
# second minute's.
def median(values):
    values = sorted(values)
    return values[len(values) // 2] if values else last
second = median([kb for t, kb in samples if 60 <= t < 120])
final = median([kb for t, kb in samples if t >= end - 60])
growth = final - second
print(f"soak: played {end} s, {ticks} ticks; {games} new games, {saves} saves, "
      f"{loads} loads, {nudges} nudging clicks, {clicks} clicks in all")
print(f"soak: RSS at 1 min {first} kB, at the end {last} kB, max {peak} kB; the median of the second "
      f"minute {second} kB, of the last {final} kB: growth {growth:+d} kB")
if growth >= 1024:
    sys.exit(f"soak: FAIL: the resident memory grew by {growth} kB after the first minute (1024 kB allowed)")
PY
echo "soak: ok"
