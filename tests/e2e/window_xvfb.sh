# The real window under Xvfb: an 800 x 600 client titled "ORCHID LUME"; a second copy on the
# same game folder raises the first and exits 0; SIGTERM ends the first cleanly.
source "$(dirname "$0")/lib.sh"
build_sample
start_xvfb
first=
cleanup() {
  [ -n "$first" ] && kill -KILL "$first" 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

"$LUME_BIN/lume" "$WORK/game" >"$WORK/first.log" 2>&1 &
first=$!
window=$(wait_for_window "ORCHID LUME" "$first") ||
  fail "no window titled ORCHID LUME appeared: $(why_no_window "$first" "$WORK/first.log")"
geometry=$(xwininfo -id "$window")
grep -q 'Width: 800' <<<"$geometry" || fail "client width is not 800: $geometry"
grep -q 'Height: 600' <<<"$geometry" || fail "client height is not 600: $geometry"

set +e
timeout 20 "$LUME_BIN/lume" "$WORK/game" >"$WORK/second.log" 2>&1
code=$?
set -e
[ "$code" = 0 ] || fail "the second copy exited with $code: $(cat "$WORK/second.log")"
[ ! -s "$WORK/second.log" ] || fail "the second copy printed: $(cat "$WORK/second.log")"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
[ "$(xwininfo -root -tree | grep -cF '"ORCHID LUME": ')" = 1 ] || fail "more than one game window"

kill -TERM "$first"
for _ in $(seq 100); do
  kill -0 "$first" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$first" 2>/dev/null && fail "SIGTERM did not end the game within 10 s"
set +e
wait "$first"
code=$?
set -e
first=
[ "$code" = 0 ] || fail "SIGTERM should end the game cleanly, exit code $code: $(cat "$WORK/first.log")"
