# Real input under Xvfb: a real right click opens the pop-up menu and a click on an item
# chooses it; a real Esc in the game asks the exit question; a session recorded with real input
# replays headless to the same state.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is not installed (make test installs it)"
command -v import >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample
start_xvfb
pids=()
trap 'kill -KILL "${pids[@]}" 2>/dev/null || true; kill "$XVFB_PID" 2>/dev/null || true' EXIT

# --- the pop-up menu in a real window ---
"$LUME_BIN/lume_ui_probe" "$WORK" >"$WORK/probe.out" 2>"$WORK/probe.err" &
pids+=($!)
probe=$(wait_for_window "UI PROBE") || fail "the probe window did not appear"
eval "$(xdotool getwindowgeometry --shell "$probe")"
sleep 0.5
screenshot "$WORK/menu-before.png" "240x180+$((X + 300))+$((Y + 200))"
# A loaded machine can take its time to map the window and draw the menu: the click is repeated
# (at most three times) until the menu shows.
changed=0
for _ in 1 2 3; do
  xdotool mousemove $((X + 300)) $((Y + 200)) click 3
  for _ in $(seq 50); do
    screenshot "$WORK/menu-open.png" "240x180+$((X + 300))+$((Y + 200))"
    changed=$(pixels_differ "$WORK/menu-before.png" "$WORK/menu-open.png")
    [ "$changed" -gt 2000 ] && break 2
    sleep 0.1
  done
done
[ "$changed" -gt 2000 ] || fail "the menu did not appear at the pointer ($changed pixels changed)"
# The second item, LOAD, lies one row below the first.
row=$(python3 -c 'print(round(8 + 16 * 1.5 + 4 * 1.5))')
xdotool mousemove $((X + 330)) $((Y + 200 + row)) click 1
for _ in $(seq 50); do [ -s "$WORK/probe.out" ] && break; sleep 0.1; done
[ "$(head -1 "$WORK/probe.out")" = 40005 ] || fail "choosing LOAD gave '$(cat "$WORK/probe.out")'"

# --- Esc in the game, recorded ---
"$LUME_BIN/lume" --record "$WORK/session.txt" --state "$WORK/live.json" "$WORK/game" >"$WORK/lume.log" 2>&1 &
lume=$!
pids+=($lume)
game=$(wait_for_window "ORCHID LUME" "$lume") ||
  fail "the game window did not appear: $(why_no_window "$lume" "$WORK/lume.log")"
eval "$(xdotool getwindowgeometry --shell "$game")"
sleep 1
xdotool mousemove $((X + 400)) $((Y + 300)) click 1
sleep 0.3
xdotool mousemove $((X + 120)) $((Y + 80)) click 4 click 5
sleep 0.3
xdotool windowfocus --sync "$game" key Return
sleep 0.3
xdotool windowfocus --sync "$game" key Escape
box=$(wait_for_window "終了確認") || fail "Esc did not ask the exit question"
import -window "$box" "png:$WORK/exit-question.png"
# The box may take a moment to take keys: Escape until it is gone.
for _ in $(seq 50); do
  xwininfo -root -tree | grep -qF '"終了確認": ' || break
  xdotool windowfocus --sync "$box" key Escape 2>/dev/null || true
  sleep 0.2
done
xwininfo -root -tree | grep -qF '"終了確認": ' && fail "Escape did not cancel the exit question"
kill -0 "$lume" || fail "cancelling the exit question ended the game"
xdotool mousemove $((X + 600)) $((Y + 500)) click 1
sleep 0.5
kill -TERM "$lume"
wait "$lume" || fail "the game did not end cleanly: $(cat "$WORK/lume.log")"
grep -q 'key Escape' "$WORK/session.txt" || fail "the recording lacks the Esc key: $(cat "$WORK/session.txt")"
grep -q 'answer cancel' "$WORK/session.txt" || fail "the recording lacks the answer"
ended=$(sed -n 's/^# the session ended at tick \([0-9]*\)$/\1/p' "$WORK/session.txt")
[ -n "$ended" ] || fail "the recording does not say when the session ended"

run_headless --events "$WORK/session.txt" --ticks "$ended" --state "$WORK/replay.json" --trace "$WORK/replay.trace" ||
  fail "the replay exited with $?"
python3 - "$WORK/live.json" "$WORK/replay.json" <<'PY' || fail "the replay ended in another state"
import json, sys
live, replay = (json.load(open(p)) for p in sys.argv[1:])
if live != replay:
    for key in sorted(set(live) | set(replay)):
        if live.get(key) != replay.get(key):
            print(f"{key}: live {live.get(key)!r}, replay {replay.get(key)!r}", file=sys.stderr)
    sys.exit(1)
PY
