# A game killed while its "FILE LOAD ERROR" box shows leaves nothing behind (the box is the
# game's own window, no helper process holding its lock), so it starts again at once; and
# SIGTERM, SIGINT and SIGHUP end the game while the box waits for an answer; a display that goes
# away ends it too.
source "$(dirname "$0")/lib.sh"
# A game folder with nothing but an empty title package: the first file the game reads,
# "sys\main.tic", is missing.
mkdir -p "$WORK/game/data/sys" "$WORK/game/title"
: >"$WORK/game/title/title.sd"
start_xvfb
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
lume=
trap '[ -n "$lume" ] && kill -KILL "$lume" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null || true' EXIT

# start: runs the game and waits for its box.
start() {
  "$LUME_BIN/lume" "$WORK/game" >>"$WORK/lume.log" 2>&1 &
  lume=$!
  wait_for_window "FILE LOAD ERROR" >/dev/null || fail "$1: no box appeared: $(cat "$WORK/lume.log")"
  kill -0 "$lume" 2>/dev/null || fail "$1: the game ended"
}
# ends_on SIGNAL: the signal ends the game within five seconds, with exit code 0.
ends_on() {
  kill -s "$1" "$lume"
  for _ in $(seq 50); do kill -0 "$lume" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$lume" 2>/dev/null && fail "SIG$1 did not end the game while its box showed"
  set +e
  wait "$lume"
  local code=$?
  set -e
  lume=
  [ "$code" = 0 ] || fail "SIG$1 ended the game with $code"
}

start "the first start"
kill -KILL "$lume"
wait "$lume" 2>/dev/null || true
lume=
sleep 0.5
left=$(pgrep -f -- "$WORK/game" || true)
[ -z "$left" ] && echo "nothing outlived the killed game" || fail "processes outlived the killed game: $left"
start "the start after kill -9"
ends_on TERM
[ -s "$WORK/game/data/sys/hd.dat" ] || fail "SIGTERM did not take the shutdown that writes the unlock tables"
for signal in INT HUP; do
  start "the start after SIG$signal"
  ends_on "$signal"
done
grep -q "did not answer" "$WORK/lume.log" && fail "a start found the lock held: $(cat "$WORK/lume.log")"

# The display server goes away while the box shows: the game says so and ends with exit code 1,
# not through the display library's exit() under its running threads, which crashed it.
start "the start before the display is lost"
kill "$XVFB_PID"
for _ in $(seq 50); do kill -0 "$lume" 2>/dev/null || break; sleep 0.1; done
kill -0 "$lume" 2>/dev/null && fail "the game outlived its display"
set +e
wait "$lume"
code=$?
set -e
lume=
[ "$code" = 1 ] || fail "the lost display ended the game with $code: $(tail -3 "$WORK/lume.log")"
grep -q "the connection to the display was lost" "$WORK/lume.log" || fail "the game did not say its display was lost"
echo "modal kill and signals: ok"
