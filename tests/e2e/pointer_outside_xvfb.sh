# The pointer outside the window: a hover lights a title button, and the light goes out once the
# pointer leaves the window (the game reads where the pointer is, not where it last was inside).
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is not installed (make test installs it)"
command -v import >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample
T=$(title_menu_tick)
printf '1 move 600 100\n%s move 160 261\n' $((T + 4)) >"$WORK/reference.txt"
run_headless --seed 1 --ticks $((T + 10)) --events "$WORK/reference.txt" \
  --shot "$((T + 2)):$WORK/ref-title.png" --shot "$((T + 8)):$WORK/ref-hover.png" ||
  fail "the reference run exited with $?"
cmp -s "$WORK/ref-title.png" "$WORK/ref-hover.png" && fail "the hover lights nothing in the reference"

start_xvfb
lume=
trap '[ -n "$lume" ] && kill -KILL "$lume" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null || true' EXIT
"$LUME_BIN/lume" "$WORK/game" >"$WORK/lume.log" 2>&1 &
lume=$!
game=$(wait_for_window "ORCHID LUME") || fail "the game window did not appear"
eval "$(xdotool getwindowgeometry --shell "$game")"
alive() { kill -0 "$lume" 2>/dev/null || fail "the game ended while $1: $(cat "$WORK/lume.log")"; }
BUTTONS=240x328+40+237

xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title menu" "$WORK/ref-title.png" "$BUTTONS"
xdotool mousemove $((X + 160)) $((Y + 261))
wait_for "the hovered button" "$WORK/ref-hover.png" "$BUTTONS"
# Straight up out of the window, above the button's column.
xdotool mousemove $((X + 160)) $((Y - 40))
wait_for "the title menu with the pointer outside" "$WORK/ref-title.png" "$BUTTONS"
echo "pointer outside the window: ok"
