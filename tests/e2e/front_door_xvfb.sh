# The front door in the real window under Xvfb, with real clicks and keys: the title menu, New
# game, the first page, a click to the next page, the control bar's history back and Right back to
# the newest page, the bar's hide button and a click that shows the window again, then the bar's
# Quit cancelled with Escape and confirmed with Return. Each step waits until the window shows
# what the headless program shows after the same input; the session is recorded with --record
# and replayed headless to the state the window wrote when it ended.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is not installed (make test installs it)"
command -v import >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample

# --- what the window should show: the same input given headless, each step long after the
# last, so that every page is complete and its voice over when the next input comes ---
T=$(title_menu_tick)
t=$((T + 2))
{
  echo "1 move 600 100"
  echo "$((t += 2)) click 160 261"
  echo "$((t += 400)) click 400 300"
  echo "$((t += 400)) click 436 479"
  echo "$((t += 100)) click 564 479"
} >"$WORK/reference.txt"
run_headless --seed 1 --ticks $((t + 100)) --events "$WORK/reference.txt" \
  --shot "$((T + 2)):$WORK/ref-title.png" --shot "$((T + 400)):$WORK/ref-page1.png" \
  --shot "$((T + 800)):$WORK/ref-page2.png" --shot "$((T + 900)):$WORK/ref-history.png" \
  --shot "$((t + 100)):$WORK/ref-hidden.png" || fail "the reference run exited with $?"

start_xvfb
lume=
trap '[ -n "$lume" ] && kill -KILL "$lume" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null || true' EXIT
"$LUME_BIN/lume" --record "$WORK/session.txt" --state "$WORK/live.json" "$WORK/game" >"$WORK/lume.log" 2>&1 &
lume=$!
game=$(wait_for_window "ORCHID LUME" "$lume") ||
  fail "the game window did not appear: $(why_no_window "$lume" "$WORK/lume.log")"
eval "$(xdotool getwindowgeometry --shell "$game")"

TITLE_BUTTONS=240x328+40+237   # the six title buttons
WINDOW=750x132+25+460          # the message window with the control bar

alive() { kill -0 "$lume" 2>/dev/null || fail "the game ended while $1: $(cat "$WORK/lume.log")"; }
# click X Y: a real left click at that point of the picture.
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
key() { xdotool windowfocus --sync "$game" key "$1"; }

xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title menu" "$WORK/ref-title.png" "$TITLE_BUTTONS"
click 160 261
wait_for "the first page" "$WORK/ref-page1.png" "$WINDOW"
click 400 300
wait_for "the second page" "$WORK/ref-page2.png" "$WINDOW"
click 436 479
wait_for "the history's older entry" "$WORK/ref-history.png" "$WINDOW"
xdotool mousemove $((X + 400)) $((Y + 300))
key Right
wait_for "the newest page again" "$WORK/ref-page2.png" "$WINDOW"
click 564 479
wait_for "the window hidden" "$WORK/ref-hidden.png" "$WINDOW"
click 400 300
wait_for "the window shown again" "$WORK/ref-page2.png" "$WINDOW"

# The bar's Quit: Escape cancels the question, Return answers OK and the program ends.
click 756 479
box=$(wait_for_window "終了確認") || fail "the bar's Quit did not ask the exit question"
for _ in $(seq 50); do
  xwininfo -root -tree | grep -qF '"終了確認": ' || break
  xdotool windowfocus --sync "$box" key Escape 2>/dev/null || true
  sleep 0.2
done
xwininfo -root -tree | grep -qF '"終了確認": ' && fail "Escape did not cancel the exit question"
# The box took the focus; with no window manager to give it back, the test does. (The game
# follows the pointer only while it has the focus.)
xdotool windowfocus --sync "$game" mousemove $((X + 400)) $((Y + 300))
wait_for "the page after the cancelled question" "$WORK/ref-page2.png" "$WINDOW"
click 756 479
press_on_exit_question Return
set +e
wait "$lume"
code=$?
set -e
lume=
[ "$code" = 0 ] || fail "the game did not end cleanly ($code): $(cat "$WORK/lume.log")"
[ -s "$WORK/live.json" ] || fail "the window wrote no state"
grep -q 'answer cancel' "$WORK/session.txt" || fail "the recording lacks the cancelled answer"
grep -q 'answer ok' "$WORK/session.txt" || fail "the recording lacks the OK answer"
ended=$(sed -n 's/^# the session ended at tick \([0-9]*\)$/\1/p' "$WORK/session.txt")
[ -n "$ended" ] || fail "the recording does not say when the session ended"

# --- the recording replayed headless ends where the window ended ---
run_headless --events "$WORK/session.txt" --ticks $((ended + 100)) --state "$WORK/replay.json" \
  --trace "$WORK/replay.jsonl" || fail "the replay exited with $?"
# Each exit question of the replay takes the answer recorded for it: the answers must reach the
# replay no later than the logic step that asks.
python3 - "$WORK/replay.jsonl" <<'PY' || fail "the replay's exit questions did not get the window's answers"
import json, sys
boxes = [e for e in map(json.loads, open(sys.argv[1])) if e["kind"] == "messagebox"]
got = [(b["tick"], b["answer"], b["queued"]) for b in boxes]
if [(answer, queued) for _, answer, queued in got] != [("cancel", 1), ("ok", 1)]:
    sys.exit(f"the replay's questions (tick, answer, queued) were {got}; the window answered cancel, then ok")
PY
# The window's ticks go on while the last question is open and while the program shuts down, so
# its TickCounter may be ahead of the replay's, which ends in the step that was answered OK.
python3 - "$WORK/live.json" "$WORK/replay.json" <<'PY' || fail "the replay ended in another state"
import json, sys
live, replay = (json.load(open(p)) for p in sys.argv[1:])
if live["GameMode"] != 0 or live["history"]["count"] < 2:
    sys.exit(f"the window should have ended in the game with two pages read: {live['GameMode']}, {live['history']}")
if not replay["TickCounter"] <= live["TickCounter"]:
    sys.exit(f"the replay ran on to tick {replay['TickCounter']}, past the window's {live['TickCounter']}")
differ = [key for key in sorted(set(live) | set(replay)) if key != "TickCounter" and live.get(key) != replay.get(key)]
for key in differ:
    print(f"{key}: live {live.get(key)!r}, replay {replay.get(key)!r}", file=sys.stderr)
sys.exit(1 if differ else 0)
PY
modes=$(python3 -c 'import json,sys
print([(e["from"], e["to"]) for e in map(json.loads, open(sys.argv[1])) if e["kind"] == "gamemode"])' "$WORK/replay.jsonl")
[ "$modes" = "[(3, 4), (4, 5), (5, 6), (6, 14), (14, 0)]" ] || fail "the replay went through GameMode $modes"
echo "front door in the window: ok"
