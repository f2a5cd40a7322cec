# The real window under Xvfb: an 800 x 600 client titled "ORCHID LUME"; a second copy on the
# same game folder raises the first and exits 0; SIGTERM ends the first cleanly.
source "$(dirname "$0")/lib.sh"
command -v Xvfb >/dev/null || fail "Xvfb is not installed (make test installs xvfb)"
build_sample

exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
xvfb=$!
first=
cleanup() {
  [ -n "$first" ] && kill -KILL "$first" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$WORK/display")"
export SDL_AUDIODRIVER=dummy

# Boxes the first copy may show (a picture the sample lacks) are answered with Return, typed
# into the box through the X test extension (there is no window manager to activate it).
dismiss_boxes() {
  for id in $(xwininfo -root -tree | awk '/^     0x/ && /"/ && !/"ORCHID LUME"/ {print $1}'); do
    xdotool windowfocus "$id" key Return 2>/dev/null || true
  done
}

"$LUME_BIN/lume" "$WORK/game" >"$WORK/first.log" 2>&1 &
first=$!
window=
for _ in $(seq 100); do
  dismiss_boxes
  window=$(xdotool search --name '^ORCHID LUME$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled ORCHID LUME appeared"
geometry=$(xwininfo -id "$window")
echo "$geometry" | grep -q 'Width: 800' || fail "client width is not 800: $geometry"
echo "$geometry" | grep -q 'Height: 600' || fail "client height is not 600: $geometry"

set +e
timeout 20 "$LUME_BIN/lume" "$WORK/game" >"$WORK/second.log" 2>&1
code=$?
set -e
[ "$code" = 0 ] || fail "the second copy exited with $code: $(cat "$WORK/second.log")"
[ ! -s "$WORK/second.log" ] || fail "the second copy printed: $(cat "$WORK/second.log")"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
[ "$(xdotool search --name '^ORCHID LUME$' | wc -l)" = 1 ] || fail "more than one game window"

kill -TERM "$first"
for _ in $(seq 100); do
  dismiss_boxes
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
