# Saving and loading in the real window under Xvfb, with real clicks and keys: New game, the
# control bar's Save, row 4 of the save screen, a comment typed into the comment editor and
# confirmed with Return, Save; the slot table and the slot's file on disk; Quit answered with
# Return; then a second start of the program on the same game folder, the title menu's Load, the
# saved row on the load screen, Load, and the saved page on the screen again.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is not installed (make test installs it)"
command -v import >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample
# The window plays a pristine copy: the headless runs below write their own system files into
# $WORK/game when they end.
cp -a "$WORK/game" "$WORK/play"
GAME="$WORK/play"
COMMENT="lakeside morning"
ROW=3                 # the fourth row of the list, slot 3 while the list starts at slot 0

# --- what the window should show at the title menu and on the first page, from the same input
# given headless (as in front_door_xvfb.sh) ---
T=$(title_menu_tick)
{
  echo "1 move 600 100"
  echo "$((T + 4)) click 160 261"
} >"$WORK/reference.txt"
run_headless --seed 1 --ticks $((T + 401)) --events "$WORK/reference.txt" \
  --shot "$((T + 2)):$WORK/ref-title.png" --shot "$((T + 400)):$WORK/ref-page1.png" ||
  fail "the reference run exited with $?"

start_xvfb
lume=
trap '[ -n "$lume" ] && kill -KILL "$lume" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null || true' EXIT

TITLE_BUTTONS=240x328+40+237   # the six title buttons
MESSAGE=750x132+25+460         # the message window with the control bar
TEXT=600x60+40+500             # the message text, the comment box on the save screen

# Starts the game on $GAME and finds its window: X and Y are where the picture's origin is on
# the screen (the picture is shown at scale 1 in an 800 x 600 window).
start_game() {
  run=$1
  "$LUME_BIN/lume" "$GAME" >"$WORK/$run.log" 2>&1 &
  lume=$!
  game=$(wait_for_window "ORCHID LUME" "$lume") ||
    fail "the game window did not appear ($1): $(why_no_window "$lume" "$WORK/$run.log")"
  eval "$(xdotool getwindowgeometry --shell "$game")"
}

alive() { kill -0 "$lume" 2>/dev/null || fail "the game ended while $1: $(cat "$WORK/$run.log")"; }


# The exit question is answered with Return until the program has ended, with exit code 0.
quit_with_return() {
  press_on_exit_question Return
  local code=0
  wait "$lume" || code=$?
  lume=
  [ "$code" = 0 ] || fail "the game did not end cleanly ($code): $(cat "$WORK/$run.log")"
}

# --- the first run: save with a typed comment ---
start_game first
xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title menu" "$WORK/ref-title.png" "$TITLE_BUTTONS"
xdotool mousemove $((X + 160)) $((Y + 261)) sleep 0.3 click 1
wait_for "the first page" "$WORK/ref-page1.png" "$MESSAGE"
wait_still "the first page" 800x600+0+0
cp "$WORK/still.png" "$WORK/saved-page.png"

click_until "the save screen" 595 478 "$TEXT"
save_into_row "$ROW" "$COMMENT"
# The slot table names the slot with the day, the speaker and the comment, and the slot's file
# is whole.
expect_one_slot "$GAME" "$ROW" "$COMMENT"
python3 -c 'import json,sys; sys.exit("ミナ" not in json.load(open(sys.argv[1]))["slots"][0]["label"])' "$WORK/slots.json" ||
  fail "the slot is not labelled with the speaker: $(cat "$WORK/slots.json")"
# Saving keeps the save screen open with the new entry in its row.
wait_still "the saved row" "$(slot_row_text $ROW)"
cp "$WORK/still.png" "$WORK/save-row.png"

# Back to the page, then the bar's Quit.
click_until "the page again" 741 578 "$TEXT"
wait_for "the page again" "$WORK/ref-page1.png" "$MESSAGE"
xdotool mousemove $((X + 756)) $((Y + 479)) sleep 0.3 click 1
quit_with_return

# --- the second run: load from the title menu ---
start_game second
xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title menu again" "$WORK/ref-title.png" "$TITLE_BUTTONS"
click_until "the load screen" 160 317 "$TITLE_BUTTONS"
wait_still "the load screen" "$SLOT_LIST"
# The saved row shows on the load screen as the save screen showed it; the empty rows 6 and 8
# alike show that rows of the same shade compare equal when nothing is written in them.
grab "$WORK/load-row.png" "$(slot_row_text $ROW)"
grab "$WORK/empty5.png" "$(slot_row_text 5)"
grab "$WORK/empty7.png" "$(slot_row_text 7)"
[ "$(pixels_differ "$WORK/empty5.png" "$WORK/empty7.png")" = 0 ] || fail "the empty rows 6 and 8 of the load screen differ"
[ "$(pixels_differ "$WORK/empty5.png" "$WORK/load-row.png")" -gt 200 ] ||
  fail "row $((ROW + 1)) of the load screen looks empty (see load-row.png)"
[ "$(pixels_differ "$WORK/save-row.png" "$WORK/load-row.png")" = 0 ] ||
  fail "row $((ROW + 1)) of the load screen differs from the save screen's (see save-row.png, load-row.png)"

click_until "row $((ROW + 1)) picked for loading" 300 $((69 + 22 * ROW)) "$SLOT_ACTION"
click_until "the loaded game" 541 578 "$TEXT"
xdotool mousemove $((X + 160)) $((Y + 261))

# The loaded page against the page grabbed before saving, whole: the scene, the day badge, the
# speaker's name, the message text and the control bar, which a loaded page builds again. The grabs
# are repeated for a while, as the eyes blink and the page's text may still be typing itself out.
changed=
for _ in $(seq 100); do
  alive "waiting for the loaded page"
  grab "$WORK/loaded.png"
  changed=$(pixels_differ "$WORK/saved-page.png" "$WORK/loaded.png")
  [ "$changed" = 0 ] && break
  sleep 0.2
done
[ "$changed" = 0 ] || fail "the loaded page is not the saved one ($changed pixels differ; see saved-page.png, loaded.png)"

kill -TERM "$lume"
code=0
wait "$lume" || code=$?
lume=
[ "$code" = 0 ] || fail "SIGTERM should end the game cleanly, exit code $code: $(cat "$WORK/second.log")"
echo "save and load in the window: ok"
