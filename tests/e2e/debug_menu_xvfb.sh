# The debug menu in the real window under Xvfb. With the marker "デバッグ\deb_str.bin" in the game
# folder the window is one menu bar row (22 pixels) higher than the 800 x 600 picture, which lies
# below the bar: the title menu shows there as it does headless. The bar's "デバッグ用" menu takes
# real clicks: "メモリーＣＧ・イベントフラグを全てＯＮにする" sets the flag of every record in use,
# and the tables hold them on disk once the game has ended. Clicks on the picture keep their exact
# place: three rows above the 終了 button nothing happens, three rows inside it the exit question
# comes. The recording holds the menu bar's choice, and replayed headless it leaves the same
# tables. (Without the marker the window is 800 x 600: window_xvfb.sh.)
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is not installed (make test installs it)"
command -v import >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample
BAR=22
TITLE_BUTTONS=240x328+40+237   # the six title buttons
QUIT_TOP=517                   # the top row of 終了, the sixth
SESSION="$WORK/session.txt"

T=$(title_menu_tick)
echo "1 move 600 100" >"$WORK/reference.txt"
run_headless --seed 1 --ticks $((T + 3)) --events "$WORK/reference.txt" --shot "$((T + 2)):$WORK/ref-title.png" ||
  fail "the reference run exited with $?"
# The window and the replay each play a pristine copy with the marker.
for copy in play replay; do
  cp -a "$WORK/game" "$WORK/$copy"
  mkdir -p "$WORK/$copy/デバッグ"
  : >"$WORK/$copy/デバッグ/deb_str.bin"
done

start_xvfb
lume=
# The window's message boxes run in a child process of the game (SDL forks them on X11): a game
# that failed the test goes with its box.
stop_game() {
  [ -n "$lume" ] || return 0
  for child in $(ps -o pid= --ppid "$lume"); do kill -KILL "$child" 2>/dev/null || true; done
  kill -KILL "$lume" 2>/dev/null || true
}
trap 'stop_game; kill "$XVFB_PID" 2>/dev/null || true' EXIT
"$LUME_BIN/lume" --record "$SESSION" "$WORK/play" >"$WORK/window.log" 2>&1 &
lume=$!
game=$(wait_for_window "ORCHID LUME" "$lume") ||
  fail "the game window did not appear: $(why_no_window "$lume" "$WORK/window.log")"
geometry=$(xwininfo -id "$game")
grep -q 'Width: 800' <<<"$geometry" || fail "the window is not 800 wide: $geometry"
grep -q "Height: $((600 + BAR))" <<<"$geometry" || fail "the window is not one menu bar higher than 600: $geometry"
eval "$(xdotool getwindowgeometry --shell "$game")"
BAR_Y=$Y
Y=$((Y + BAR))   # from here on the helpers take places in the picture
alive() { kill -0 "$lume" 2>/dev/null || fail "the game ended while $1: $(cat "$WORK/window.log")"; }

xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title menu below the bar" "$WORK/ref-title.png" "$TITLE_BUTTONS"
screenshot "$WORK/bar.png" "800x$BAR+$X+$BAR_Y"
light=$(convert "$WORK/bar.png" -colorspace Gray -format '%[fx:mean > 0.7]' info:)
[ "$light" = 1 ] || fail "the rows above the picture do not show the light menu bar (see bar.png)"

# The menu opens under its title; its fourth item lies three rows below the first.
grab "$WORK/menu-closed.png" 400x120+0+0
opened=
for _ in 1 2 3; do
  xdotool mousemove $((X + 40)) $((BAR_Y + BAR / 2)) sleep 0.3 click 1
  for _ in $(seq 25); do
    alive "opening the menu"
    grab "$WORK/menu-open.png" 400x120+0+0
    [ "$(pixels_differ "$WORK/menu-closed.png" "$WORK/menu-open.png")" -gt 2000 ] && opened=1 && break 2
    sleep 0.2
  done
done
[ -n "$opened" ] || fail "a click on the menu bar's title opened no menu (see menu-open.png)"
xdotool mousemove $((X + 60)) $((Y + 8 + 16 / 2 + 3 * 20)) sleep 0.3 click 1
wait_for "the menu closed" "$WORK/menu-closed.png" 400x120+0+0

# Above 終了 the picture takes no click; inside it the exit question comes.
xdotool mousemove $((X + 160)) $((Y + QUIT_TOP - 3)) sleep 0.5 click 1
sleep 2
xwininfo -root -tree | grep -qF '"終了確認": ' && fail "a click three rows above 終了 asked the exit question"
xdotool mousemove $((X + 160)) $((Y + QUIT_TOP + 3)) sleep 0.5 click 1
box=$(wait_for_window "終了確認") || fail "a click three rows inside 終了 did not ask the exit question"
for _ in $(seq 50); do
  xwininfo -root -tree | grep -qF '"終了確認": ' || break
  xdotool windowfocus --sync "$box" key Escape 2>/dev/null || true
  sleep 0.2
done
alive "cancelling the exit question"
kill -TERM "$lume"
wait "$lume" || fail "the game did not end cleanly: $(cat "$WORK/window.log")"
lume=

grep -q 'menubar 40009' "$SESSION" || fail "the recording lacks the menu bar's choice: $(cat "$SESSION")"

# Every record in use is unlocked on disk; the shipped tables have them all locked.
unlock_flags() {
  python3 - "$1" <<'PY'
import struct, sys
for name, skip in (("ev", 10), ("cg", 0)):
    data = open(f"{sys.argv[1]}/game/game.{name}", "rb").read()[skip:]
    records = [struct.unpack_from("<ii", data, i * 2200) for i in range(512)]
    print(name, sorted(set(flag for flag, category in records if category != -1)))
PY
}
[ "$(unlock_flags "$WORK/game")" = $'ev [0]\ncg [0]' ] ||
  fail "the shipped tables do not start locked, so the test shows nothing: $(unlock_flags "$WORK/game")"
[ "$(unlock_flags "$WORK/play")" = $'ev [1]\ncg [1]' ] ||
  fail "after the menu's unlock, records in use are still locked: $(unlock_flags "$WORK/play")"

ended=$(sed -n 's/^# the session ended at tick \([0-9]*\)$/\1/p' "$SESSION")
[ -n "$ended" ] || fail "the recording does not say when the session ended"
"$LUME_BIN/lume" --headless --events "$SESSION" --ticks "$ended" "$WORK/replay" || fail "the replay exited with $?"
for table in ev cg; do
  cmp -s "$WORK/play/game/game.$table" "$WORK/replay/game/game.$table" ||
    fail "the replay left another game.$table than the window"
done
