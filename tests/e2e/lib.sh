# Shared helpers of the end-to-end tests (sourced).
set -euo pipefail
: "${LUME_BIN:?LUME_BIN names the folder of the built programs}"
: "${LUME_SOURCE:?LUME_SOURCE names the source tree}"
: "${LUME_WORK:=/tmp/lume-e2e}"

TEST_NAME=$(basename "$0" .sh)
WORK="$LUME_WORK/$TEST_NAME"
rm -rf "$WORK"
mkdir -p "$WORK"

fail() {
  echo "FAIL ($TEST_NAME): $*" >&2
  exit 1
}

# Runs lume-tool with the arguments and checks its exit code: expect_exit CODE ARGS...
expect_exit() {
  local code=$1
  shift
  set +e
  "$LUME_BIN/lume-tool" "$@" >/dev/null 2>&1
  local got=$?
  set -e
  [ "$got" = "$code" ] || fail "lume-tool $* exited with $got, not $code"
}

# Builds the sample game into $WORK/game.
build_sample() {
  "$LUME_BIN/lume-tool" sample "$WORK/game" || fail "lume-tool sample failed"
}

# Runs lume headless with the given options on $WORK/game.
run_headless() {
  "$LUME_BIN/lume" --headless "$@" "$WORK/game"
}

# Prints the value of a Python expression over the JSON object in FILE (bound to `s`).
json_value() {
  python3 -c 'import json,sys; s=json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$1" "$2"
}

# Prints the trace lines of FILE that are of KIND, one JSON object a line.
trace_kind() {
  python3 -c 'import json,sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e["kind"] == sys.argv[2]: print(json.dumps(e, ensure_ascii=False))' "$1" "$2"
}

# Starts Xvfb on a free display (its screen WxH, 1280x1024 by default) and exports DISPLAY; it
# is stopped when the test ends. Without -noreset the server starts afresh whenever its last
# client leaves (the tests' own xwininfo and xdotool calls come and go all the time), and a game
# that connects during such a reset finds no display.
start_xvfb() {
  command -v Xvfb >/dev/null || fail "Xvfb is not installed (make test installs xvfb)"
  exec 3>"$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$WORK/display")"
  export SDL_AUDIODRIVER=dummy
}

# Prints the id of the top-level window called NAME once it exists. It waits up to 90 s: on a
# loaded machine running tests side by side a window can take its time to be mapped. With PID,
# it gives up as soon as that process has ended, since its window can no longer come.
wait_for_window() {
  local id=
  for _ in $(seq 900); do
    id=$(xwininfo -root -tree | grep -F "\"$1\": " | awk '{print $1; exit}')
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ -z "${2:-}" ] || kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Describes why the game's window did not come, for a failure message: whether the process
# PID still runs, and what it wrote to LOG.
why_no_window() {
  local state="still running"
  kill -0 "$1" 2>/dev/null || state="ended"
  echo "lume $state; its output: $(cat "$2" 2>&1)"
}

# Writes the screen's region WxH+X+Y as a PNG.
screenshot() {
  import -window root -crop "$2" +repage "png:$1"
}

# Prints how many pixels differ between two pictures of the same size.
pixels_differ() {
  # compare exits 1 when the pictures differ; only its count matters here.
  { compare -metric AE "$1" "$2" null: 2>&1 || true; } | cut -d' ' -f1
}

# The tick at which the sample's title menu first runs (GameMode 5 to 6), from a headless run's
# trace in $WORK/title.jsonl; fails the test when it never runs.
title_menu_tick() {
  run_headless --seed 1 --ticks 600 --trace "$WORK/title.jsonl" >/dev/null || fail "the title run exited with $?"
  local tick
  tick=$(python3 -c 'import json,sys
for e in map(json.loads, open(sys.argv[1])):
    if e["kind"] == "gamemode" and (e["from"], e["to"]) == (5, 6): print(e["tick"]); break' "$WORK/title.jsonl")
  [ -n "$tick" ] || fail "the title menu never ran: $(trace_kind "$WORK/title.jsonl" gamemode)"
  echo "$tick"
}

# Driving a game's window under Xvfb. These take the window's place on the screen from X and Y
# (as `xdotool getwindowgeometry --shell` sets them) and call `alive WHAT`, which the test
# defines to fail when its game has ended.

# grab FILE [REGION]: the window's REGION (WxH+X+Y in the picture, the whole picture by default).
grab() {
  local region=${2:-800x600+0+0} size at
  size=${region%%+*}
  at=${region#*+}
  screenshot "$1" "$size+$((X + ${at%%+*}))+$((Y + ${at#*+}))"
}

# wait_for WHAT REFERENCE REGION: waits up to 30 s until the window's REGION shows what the
# picture REFERENCE shows there.
wait_for() {
  local changed=
  convert "$2" -crop "$3" +repage "$WORK/want.png"
  for _ in $(seq 150); do
    alive "waiting for $1"
    grab "$WORK/got.png" "$3"
    changed=$(pixels_differ "$WORK/want.png" "$WORK/got.png")
    [ "$changed" = 0 ] && return 0
    sleep 0.2
  done
  cp "$WORK/got.png" "$WORK/failed-$1.png"
  fail "the window never showed $1 ($changed pixels differ; see failed-$1.png)"
}

# wait_still WHAT REGION: waits up to 30 s until two grabs of REGION in a row are alike (a
# screen drawn whole, a page typed out and not caught in a blink of the characters' eyes); the
# grab is left in still.png.
wait_still() {
  rm -f "$WORK/still.png"
  for _ in $(seq 150); do
    alive "waiting for $1"
    grab "$WORK/now.png" "$2"
    [ -f "$WORK/still.png" ] && [ "$(pixels_differ "$WORK/still.png" "$WORK/now.png")" = 0 ] && return 0
    cp "$WORK/now.png" "$WORK/still.png"
    sleep 0.2
  done
  fail "the window never came to rest showing $1"
}

# click_until WHAT X Y REGION: a real left click at (X, Y) of the picture, repeated every few
# seconds until REGION changes. The pointer rests on the target first: a screen takes no click in
# the step in which the pointer came onto or left one of its rows; REGION is grabbed after the
# pointer's own highlight has been drawn.
click_until() {
  xdotool mousemove $((X + $2)) $((Y + $3))
  sleep 0.5
  grab "$WORK/before.png" "$4"
  for _ in 1 2 3; do
    xdotool click 1
    for _ in $(seq 25); do
      alive "waiting for $1"
      grab "$WORK/now.png" "$4"
      [ "$(pixels_differ "$WORK/before.png" "$WORK/now.png")" != 0 ] && return 0
      sleep 0.2
    done
  done
  fail "the click for $1 at ($2, $3) changed nothing"
}

# The save and load screens: the slot list, the save or load button, where the comment editor
# opens, and the text of list row I right of its number.
SLOT_LIST=626x440+48+58
SLOT_ACTION=84x27+500+565
COMMENT_EDITOR=300x24+320+518
slot_row_text() { echo "536x18+136+$((60 + 22 * $1))"; }

# save_into_row ROW COMMENT: on the save screen, picks list row ROW, types COMMENT into the comment
# editor and saves; returns once the row shows the new entry. The window is $game.
save_into_row() {
  wait_still "the save screen" "$SLOT_LIST"
  click_until "row $(($1 + 1)) picked" 300 $((69 + 22 * $1)) "$SLOT_ACTION"
  click_until "the comment editor" 430 529 "$COMMENT_EDITOR"
  # The keys go to the window with the focus; with no window manager the test gives it.
  xdotool windowfocus --sync "$game" type --delay 60 "$2"
  xdotool key Return
  click_until "the saved row" 541 578 "$(slot_row_text "$1")"
}

# expect_one_slot GAME ROW COMMENT: the slot table of the game folder GAME holds slot ROW alone, of
# the first day with COMMENT, and the slot's file is whole; the table is left in $WORK/slots.json.
expect_one_slot() {
  "$LUME_BIN/lume-tool" save "$1/data/sys/f.dat" >"$WORK/slots.json" || fail "lume-tool save f.dat exited with $?"
  python3 - "$WORK/slots.json" "$2" "$3" <<'PY' || fail "the slot table after saving: $(cat "$WORK/slots.json")"
import json, sys
slots = json.load(open(sys.argv[1]))["slots"]
want = {"slot": int(sys.argv[2]), "day": 1, "comment": sys.argv[3]}
if [{key: s[key] for key in want} for s in slots] != [want]:
    sys.exit(f"want one used slot {want}, got {slots}")
PY
  local file size
  file=$(printf "data/d%02d/game.dat" "$2")
  size=$(stat -c %s "$1/$file" 2>/dev/null || echo missing)
  [ "$size" = 3036668 ] || fail "$file is $size bytes, not 3036668"
}

# press_on_exit_question KEY: waits for the exit question and gives its box KEY until the game
# ($lume) has ended. The test gives the box the keyboard focus, as there is no window manager to.
press_on_exit_question() {
  local box
  box=$(wait_for_window "終了確認") || fail "the bar's Quit did not ask the exit question"
  for _ in $(seq 50); do
    kill -0 "$lume" 2>/dev/null || break
    xdotool windowfocus --sync "$box" key "$1" 2>/dev/null || true
    sleep 0.2
  done
  kill -0 "$lume" 2>/dev/null && fail "$1 on the exit question did not end the game"
  return 0
}
