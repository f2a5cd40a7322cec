# Saving and loading the sample game headless, through the screens as a player does:
# - a game saved at a page and loaded in a fresh process is the same game: saved again, it gives
#   a byte-identical file, and its state equals the state of the game that was saved;
# - a slot file cut short is refused by the load screen, which stays open;
# - a save that fails part-way (past the file-size limit) is reported and the old save stays;
# - a game folder that cannot be written saves to the per-user folder and loads from it.
source "$(dirname "$0")/lib.sh"
build_sample
GAME="$WORK/game"

T=$(title_menu_tick)
PAGE=$((T + 260))   # Mina's first page waits for the player by then

# The events of a step sequence; each target is approached a few ticks before it is clicked, as
# the list redraws in the step after the pointer moves onto or off a row.
at() { echo "$1 $2" >>"$EVENTS"; }
click_at() {
  local tick=$1 x=$2 y=$3
  at "$((tick - 4))" "move $x $y"
  at "$tick" "click $x $y"
}
row_y() { echo $((62 + 22 * $1 + 8)); }
ACTION_X=542 ACTION_Y=578 BACK_X=742 BACK_Y=578

# New game, then at the page the control bar's save button, row R, save, back.
save_events() {
  local row=$1 start=$2
  click_at "$start" 596 479
  click_at "$((start + 10))" 300 "$(row_y "$row")"
  click_at "$((start + 20))" $ACTION_X $ACTION_Y
  click_at "$((start + 30))" $BACK_X $BACK_Y
}
# From the title: load, row R, load.
load_events() {
  local row=$1 start=$2
  click_at "$start" 160 $((237 + 56 + 24))
  click_at "$((start + 10))" 300 "$(row_y "$row")"
  click_at "$((start + 20))" $ACTION_X $ACTION_Y
}
slot_file() { printf '%s/data/d%02d/game.dat' "${2:-$GAME}" "$1"; }
run() {
  local ticks=$1 name=$2
  shift 2
  run_headless --seed 1 --ticks "$ticks" --events "$EVENTS" --trace "$WORK/$name.jsonl" --state "$WORK/$name.json" "$@" \
    >"$WORK/$name.out" 2>&1 || fail "the $name run exited with $?: $(cat "$WORK/$name.out")"
}
# The state without the tick counter, which differs between two runs by how long they took.
state_of() { python3 -c 'import json,sys; s=json.load(open(sys.argv[1])); s.pop("TickCounter"); print(json.dumps(s, sort_keys=True))' "$1"; }
boxes() { trace_kind "$WORK/$1.jsonl" messagebox; }

# --- The round trip -----------------------------------------------------------------------------
EVENTS="$WORK/saved.events"; : >"$EVENTS"
at $((T + 2)) "click 160 261"
save_events 2 "$PAGE"
run $((PAGE + 45)) saved --shot "$((PAGE - 5)):$WORK/saved-page.png" --shot "$((PAGE + 44)):$WORK/saved-after.png"
[ "$(stat -c %s "$(slot_file 2)")" = 3036668 ] || fail "slot 2 holds no save game: $(boxes saved)"
json_value "$WORK/saved.json" 's["GameMode"]' | grep -qx 0 || fail "the game did not go on after the save"

# Loaded in a fresh process, then saved again into slot 5 once the page waits again.
EVENTS="$WORK/loaded.events"; : >"$EVENTS"
load_events 2 $((T + 2))
LOADED=$((T + 2 + 25))
save_events 5 $((LOADED + 200))
run $((LOADED + 245)) loaded --shot "$((LOADED + 195)):$WORK/loaded-page.png" --shot "$((LOADED + 244)):$WORK/loaded-after.png"
[ "$(json_value "$WORK/loaded.json" 's["GameMode"]')" = 0 ] || fail "the loaded game is not running: $(boxes loaded)"
cmp -s "$(slot_file 2)" "$(slot_file 5)" ||
  fail "the loaded game saved again differs from its save: $(cmp "$(slot_file 2)" "$(slot_file 5)" | head -1)"
[ "$(state_of "$WORK/saved.json")" = "$(state_of "$WORK/loaded.json")" ] ||
  fail "the loaded game's state differs from the saved game's: $(diff <(state_of "$WORK/saved.json" | tr ',' '\n') <(state_of "$WORK/loaded.json" | tr ',' '\n') | head)"
# The loaded page shows the control bar and the message as the saved one did (the eyes blink on
# their own clock, so only the window and the bar are compared), and after the same save and back
# the two games show the same picture.
area() { convert "$1" -crop "$2" +repage rgb:- | md5sum; }
[ "$(area "$WORK/saved-page.png" 800x145+0+455)" = "$(area "$WORK/loaded-page.png" 800x145+0+455)" ] ||
  fail "the loaded page's window or control bar differs from the saved one's"
[ "$(pixels_differ "$WORK/saved-after.png" "$WORK/loaded-after.png")" = 0 ] || fail "the loaded game's frames differ"
"$LUME_BIN/lume-tool" save "$GAME/data/sys/f.dat" >"$WORK/slots.json" || fail "f.dat does not read back"
[ "$(json_value "$WORK/slots.json" '[x["slot"] for x in s["slots"]]')" = "[2, 5]" ] ||
  fail "the slot list is not slots 2 and 5: $(cat "$WORK/slots.json")"

# --- A slot file cut short is refused, and the load screen stays --------------------------------
cp "$(slot_file 2)" "$WORK/slot2.keep"
truncate -s 1000000 "$(slot_file 2)"
EVENTS="$WORK/short.events"; : >"$EVENTS"
load_events 2 $((T + 2))
run $((T + 40)) short
boxes short | grep -q 'セーブデータを読み込めませんでした' || fail "a short slot file was not refused: $(boxes short)"
[ "$(json_value "$WORK/short.json" 's["GameMode"]')" = 9 ] || fail "the load screen did not stay open"
cp "$WORK/slot2.keep" "$(slot_file 2)"

# --- A save that fails part-way ------------------------------------------------------------------
# 2000 blocks of 1024 bytes: the system files fit, a save game does not.
EVENTS="$WORK/limited.events"; : >"$EVENTS"
at $((T + 2)) "click 160 261"
save_events 2 "$PAGE"
before=$(md5sum <"$(slot_file 2)")
(ulimit -f 2000 && run $((PAGE + 45)) limited)
boxes limited | grep -q 'セーブできませんでした' || fail "a save past the file-size limit was not reported: $(boxes limited)"
[ "$(md5sum <"$(slot_file 2)")" = "$before" ] || fail "a failed save changed the slot's former save"
ls "$GAME/data/d02" | grep -q tmp && fail "a failed save left its temporary file: $(ls "$GAME/data/d02")"

# --- A game folder that cannot be written --------------------------------------------------------
# As root, permissions do not stop a write: the game then runs as another user.
USERS_HOME="$WORK/home"
mkdir -p "$USERS_HOME"
as_player=()
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$USERS_HOME"
  chmod -R go-w "$GAME"
  chmod o+rx "$WORK" "$LUME_WORK"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod -R a-w "$GAME"
fi
run_player() {
  local ticks=$1 name=$2
  env HOME="$USERS_HOME" XDG_DATA_HOME="$USERS_HOME/data" "${as_player[@]}" "$LUME_BIN/lume" --headless --seed 1 \
    --ticks "$ticks" --events "$EVENTS" --state "$USERS_HOME/$name.json" "$GAME" >"$WORK/$name.out" 2>&1 ||
    fail "the $name run exited with $?: $(cat "$WORK/$name.out")"
}
restore_rights() { chmod -R u+w "$GAME"; }
trap restore_rights EXIT
before=$(md5sum <"$(slot_file 7)" 2>/dev/null || true)
EVENTS="$WORK/readonly.events"; : >"$EVENTS"
at $((T + 2)) "click 160 261"
save_events 7 "$PAGE"
run_player $((PAGE + 45)) readonly
grep -q "saves and settings go to $USERS_HOME/data/lume/game-" "$WORK/readonly.out" ||
  fail "the per-user folder was not announced: $(cat "$WORK/readonly.out")"
OWN=$(ls -d "$USERS_HOME"/data/lume/game-*)
[ "$(stat -c %s "$(slot_file 7 "$OWN")")" = 3036668 ] || fail "the save is not in the per-user folder: $(find "$OWN")"
[ -e "$(slot_file 7)" ] && fail "the read-only game folder was written"
"$LUME_BIN/lume-tool" save "$OWN/data/sys/f.dat" | grep -q '"slot": 7' || fail "the per-user slot list lacks slot 7"
EVENTS="$WORK/readonly-load.events"; : >"$EVENTS"
load_events 7 $((T + 2))
run_player $((T + 60)) readonly-load
[ "$(json_value "$USERS_HOME/readonly-load.json" 's["GameMode"]')" = 0 ] || fail "the per-user save did not load"
[ "$(json_value "$USERS_HOME/readonly-load.json" 's["switches"][0]')" = 1 ] || fail "the loaded game is not on day 1"
echo "ok"
