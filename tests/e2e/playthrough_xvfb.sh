# One playthrough of the whole sample game in the real window under Xvfb, with real clicks and
# keys and the sound on SDL's dummy driver, both program runs recorded with --record:
#   first run: the title menu, New game, pages read with Return and clicks, the first choice
#   answered and the first map's place taken, the bar's Save into slot 3 with a typed comment,
#   the bar's Quit answered with Return;
#   second run: the title's Load of slot 3, the configuration's text speed and music level, the
#   story read on to the fair, the slot machine stopped with its stop-all button (three moons), the
#   lighthouse ending and back at the title; the CG gallery showing the ending's picture, the event
#   replay playing the ending's scene to its end, the music room playing a track and the gift box
#   playing a voice and saving it; the title menu again, where the run ends.
# Checked on the way: the slot table and the slot's file, sys.dat after the configuration's OK,
# the gallery's cell, the saved voice. Then each recording replayed headless on a copy of the game
# folder as it was before its run: the same state, and for the second run the same last frame and
# a trace that passes through every screen visited, with the track's and the voice's plays.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is not installed (make test installs it)"
command -v import >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample
# The window plays a pristine copy; its home folder is the test's own, where the gift box's
# save-as dialog opens.
cp -a "$WORK/game" "$WORK/play"
GAME="$WORK/play"
export HOME="$WORK/home"
mkdir -p "$HOME"
COMMENT="before the lake"
ROW=3   # slot 3, the fourth row of the save and load lists

TITLE_BUTTONS=240x328+40+237   # the six title buttons
TEXT=600x60+40+500             # the message text, the comment box on the save screen
STOP_ALL=150x50+630+537        # the slot machine's stop-all button
EXTRAS_TOP=800x143+0+0         # the extra screens' tabs and switches
PLAY_BUTTON=36x30+128+554      # the music room's play button
GIFT_SAVE=137x27+558+437       # the gift box's save button
SAVED_VOICE="$HOME/mina_01.wav"

# Clicks on these points reach the fair: each lies on one thing only, the first choice's first
# item and the first place of either map.
CHOICE=(716 190)
PLACE=(246 150)
ASIDE=(716 300)   # on nothing the ending, the replay list or the replayed scene shows

# --- what the window should show: the title menu and the slot machine, from a headless run of
# the same story ---
T=$(title_menu_tick)
python3 - "$T" "${CHOICE[*]}" "${PLACE[*]}" >"$WORK/reference.txt" <<'PY'
import sys
t, choice, place = int(sys.argv[1]) + 4, sys.argv[2], sys.argv[3]
print(f"1 move 600 100\n{t} move 160 261\n{t + 1} click 160 261")
for t in range(t + 12, t + 900, 6):
    print(f"{t} move {choice}\n{t + 1} click {choice}\n{t + 3} move {place}\n{t + 4} click {place}")
PY
run_headless --seed 1 --ticks 1000 --events "$WORK/reference.txt" --trace "$WORK/reference.jsonl" >/dev/null ||
  fail "the reference run exited with $?"
FAIR=$(python3 -c 'import json,sys
print(next(e["tick"] for e in map(json.loads, open(sys.argv[1])) if e["kind"] == "gamemode" and e["to"] == 2))' \
  "$WORK/reference.jsonl") || fail "the reference run never reached the slot machine"
run_headless --seed 1 --ticks $((FAIR + 11)) --events "$WORK/reference.txt" \
  --shot "$((T + 2)):$WORK/ref-title.png" --shot "$((FAIR + 10)):$WORK/ref-slots.png" >/dev/null ||
  fail "the reference shots' run exited with $?"

start_xvfb
lume=
trap '[ -n "$lume" ] && kill -KILL "$lume" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null || true' EXIT

# Starts run NAME, recorded into NAME.txt with its state in NAME-live.json, after keeping the game
# folder as it is in NAME-before; finds its window (X and Y: the picture's origin on the screen).
start_game() {
  run=$1
  rm -rf "$WORK/$run-before"
  cp -a "$GAME" "$WORK/$run-before"
  "$LUME_BIN/lume" --record "$WORK/$run.txt" --state "$WORK/$run-live.json" "$GAME" >"$WORK/$run.log" 2>&1 &
  lume=$!
  game=$(wait_for_window "ORCHID LUME" "$lume") ||
    fail "the game window did not appear ($run): $(why_no_window "$lume" "$WORK/$run.log")"
  eval "$(xdotool getwindowgeometry --shell "$game")"
}

alive() { kill -0 "$lume" 2>/dev/null || fail "the game ended while $1: $(cat "$WORK/$run.log")"; }
# The pointer onto a point, and a click there a moment later: a screen takes the item under the
# pointer as its last step saw it.
click_at() { xdotool mousemove $((X + $1)) $((Y + $2)) sleep 0.15 click 1; }
key() { xdotool windowfocus --sync "$game" key "$1"; }

# Waits until the program has ended with exit code 0.
wait_end() {
  for _ in $(seq 100); do kill -0 "$lume" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$lume" 2>/dev/null && fail "$1 did not end the game within 10 s"
  local code=0
  wait "$lume" || code=$?
  lume=
  [ "$code" = 0 ] || fail "the game did not end cleanly after $1 ($code): $(cat "$WORK/$run.log")"
}

# Whether the recording so far, replayed headless from the game folder as the run found it, has
# played FILE on a channel within two seconds after its last input: the window, which has had
# the same input, is there too.
recorded_play() {
  local last
  last=$(awk '/^[0-9]/ {t = $1} END {print t + 0}' "$WORK/$run.txt")
  rm -rf "$WORK/probe"
  cp -a "$WORK/$run-before" "$WORK/probe"
  cp "$WORK/$run.txt" "$WORK/probe.txt"
  "$LUME_BIN/lume" --headless --ticks $((last + 60)) --events "$WORK/probe.txt" \
    --trace "$WORK/probe.jsonl" "$WORK/probe" >/dev/null 2>&1 || fail "a replay of the recording so far failed"
  grep -qF "\"op\":\"play\",\"channel\":0,\"file\":\"$1\"" "$WORK/probe.jsonl"
}

# ===== the first run: New game, the choice, the save into slot 3, Quit =====
start_game first
xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title menu" "$WORK/ref-title.png" "$TITLE_BUTTONS"
click_at 160 261
wait_still "the first page" "$TEXT"
# The first pages with Return: one completes a page being typed out, the next turns it.
for _ in 1 2 3; do
  grab "$WORK/before-key.png" "$TEXT"
  key Return
  for _ in $(seq 25); do
    alive "reading with Return"
    grab "$WORK/now.png" "$TEXT"
    [ "$(pixels_differ "$WORK/before-key.png" "$WORK/now.png")" != 0 ] && break
    sleep 0.2
  done
done
# Then clicks until the afternoon's tune has started: the choice answered, the place taken.
afternoon=
for i in $(seq 120); do
  alive "reading to the afternoon"
  click_at "${CHOICE[@]}"
  sleep 0.15
  click_at "${PLACE[@]}"
  sleep 0.15
  if [ "$i" -ge 8 ] && recorded_play 'bgm\\bgm02.voi'; then afternoon=1 && break; fi
done
[ -n "$afternoon" ] || fail "the clicks never brought the first afternoon"
xdotool mousemove $((X + 400)) $((Y + 300))
wait_still "the afternoon's page" 800x600+0+0

click_until "the save screen" 596 479 "$TEXT"
save_into_row "$ROW" "$COMMENT"
expect_one_slot "$GAME" "$ROW" "$COMMENT"

# Back to the page, then the bar's Quit answered with Return.
click_until "the page again" 741 578 "$TEXT"
wait_still "the page again" "$TEXT"
click_at 756 479
press_on_exit_question Return
wait_end "Return on the exit question"

# ===== the second run: Load, the configuration, the story to its ending, the extra screens =====
start_game second
xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title menu again" "$WORK/ref-title.png" "$TITLE_BUTTONS"
click_until "the load screen" 160 317 "$TITLE_BUTTONS"
wait_still "the load screen" 626x440+48+58
click_until "row $((ROW + 1)) picked for loading" 300 $((69 + 22 * ROW)) "$SLOT_ACTION"
click_until "the loaded game" 541 578 "$TEXT"
xdotool mousemove $((X + 400)) $((Y + 300))
wait_still "the loaded page" "$TEXT"

# The configuration: the fastest text speed and the music from level 7 down to 3, OK.
click_until "the config screen" 660 479 "$TEXT"
wait_still "the config screen" 800x600+0+0
# The chosen speed rests pressed, as the one under the pointer shows; the normal one comes up.
click_until "the fastest text speed" 616 406 80x24+411+394
xdotool mousemove $((X + 300)) $((Y + 175)) sleep 0.3 mousedown 1
for x in $(seq 300 10 430); do xdotool mousemove $((X + x)) $((Y + 175)) sleep 0.03; done
xdotool mousemove $((X + 430)) $((Y + 175)) sleep 0.3 mouseup 1
wait_still "the moved slider" 800x600+0+0
click_until "the page after OK" 470 504 800x600+0+0
SYS="$GAME/data/sys/sys.dat"
config_field() {
  python3 -c 'import struct,sys; print(struct.unpack("<34i", open(sys.argv[1], "rb").read())[int(sys.argv[2])])' "$1" "$2"
}
# The button shows pressed before the release that closes the screen and writes the file.
for _ in $(seq 50); do
  [ "$(config_field "$SYS" 0) $(config_field "$SYS" 4)" = "3 3" ] && break
  sleep 0.2
done
[ "$(config_field "$SYS" 0) $(config_field "$SYS" 4)" = "3 3" ] ||
  fail "after the config's OK sys.dat holds text speed $(config_field "$SYS" 0), music $(config_field "$SYS" 4); want 3, 3"

# On to the fair: clicks until the slot machine stands on the screen.
convert "$WORK/ref-slots.png" -crop "$STOP_ALL" +repage "$WORK/want-slots.png"
fair=
for _ in $(seq 150); do
  alive "reading to the fair"
  grab "$WORK/now.png" "$STOP_ALL"
  [ "$(pixels_differ "$WORK/want-slots.png" "$WORK/now.png")" = 0 ] && fair=1 && break
  click_at "${CHOICE[@]}"
  sleep 0.15
  click_at "${PLACE[@]}"
  sleep 0.15
done
[ -n "$fair" ] || fail "the clicks never brought the slot machine (see now.png)"
click_until "the reels stopped" 705 562 "$STOP_ALL"
# The ending's pages, read with clicks until the title menu is back (the closing movie has no
# player here and is skipped).
convert "$WORK/ref-title.png" -crop "$TITLE_BUTTONS" +repage "$WORK/want-title.png"
title=
for _ in $(seq 150); do
  alive "reading the ending"
  grab "$WORK/now.png" "$TITLE_BUTTONS"
  [ "$(pixels_differ "$WORK/want-title.png" "$WORK/now.png")" = 0 ] && title=1 && break
  click_at "${ASIDE[@]}"
  sleep 0.2
done
[ -n "$title" ] || fail "the ending never came back to the title menu (see now.png)"

# The CG gallery on Ren's tab: the ending's picture in its third cell, the first still locked.
click_until "the CG gallery" 160 373 "$TITLE_BUTTONS"
wait_still "the CG gallery" "$EXTRAS_TOP"
click_until "Ren's pictures" 240 20 160x40+0+0   # Mina's tab comes up
xdotool mousemove $((X + 400)) $((Y + 20))
wait_still "Ren's pictures" 800x600+0+0
grab "$WORK/cg-locked.png" 120x90+136+190
grab "$WORK/cg-ending.png" 120x90+408+190
[ "$(pixels_differ "$WORK/cg-locked.png" "$WORK/cg-ending.png")" -gt 2000 ] ||
  fail "the gallery's cell of the ending's picture looks locked (see cg-locked.png, cg-ending.png)"

# The event replay list on the same tab: the ending's scene, its third row, played to its end.
click_until "the event replay list" 644 111 "$EXTRAS_TOP"
xdotool mousemove $((X + 400)) $((Y + 560))
wait_still "the event replay list" "$EXTRAS_TOP"
cp "$WORK/still.png" "$WORK/replay-list.png"
click_until "the ending's scene" 240 261 "$EXTRAS_TOP"
listed=
for _ in $(seq 150); do
  alive "replaying the ending's scene"
  click_at "${ASIDE[@]}"
  sleep 0.2
  grab "$WORK/now.png" "$EXTRAS_TOP"
  [ "$(pixels_differ "$WORK/replay-list.png" "$WORK/now.png")" = 0 ] && listed=1 && break
done
[ -n "$listed" ] || fail "the replayed scene never came back to the list (see now.png)"
click_until "the title from the list" 400 560 "$EXTRAS_TOP"
xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title after the extras" "$WORK/ref-title.png" "$TITLE_BUTTONS"

# The music room: the first track chosen and played.
click_until "the music room" 160 429 "$TITLE_BUTTONS"
wait_still "the music room" 800x600+0+0
click_until "the first track chosen" 100 68 "$PLAY_BUTTON"
click_until "the track playing" 146 569 "$PLAY_BUTTON"
click_until "the title from the music room" 742 578 800x600+0+0
xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title after the music room" "$WORK/ref-title.png" "$TITLE_BUTTONS"

# The gift box: Mina's first voice played, then saved through the save-as dialog, which opens on
# the home folder with the voice's own name.
click_until "the gift box" 160 485 "$TITLE_BUTTONS"
wait_still "the gift box" 800x600+0+0
click_until "the first voice" 400 220 "$GIFT_SAVE"
click_until "the save-as dialog" 626 450 400x200+200+200
wait_still "the save-as dialog" 800x600+0+0
# Its save button stands under the list, the dialog being centred at a size of its own.
saved=
for _ in 1 2 3; do
  click_at 234 472
  for _ in $(seq 25); do
    alive "saving the voice"
    [ -s "$SAVED_VOICE" ] && saved=1 && break 2
    sleep 0.2
  done
done
[ -n "$saved" ] || fail "the save-as dialog's save button wrote no $SAVED_VOICE"
cmp -s "$SAVED_VOICE" "$GAME/gift/mina/mina_01.wav" || fail "the saved voice is not the gift box's file"
wait_still "the gift box after saving" 800x600+0+0
click_until "the title from the gift box" 400 560 800x600+0+0
xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title at the end" "$WORK/ref-title.png" "$TITLE_BUTTONS"
wait_still "the title at the end" 800x600+0+0
cp "$WORK/still.png" "$WORK/final-live.png"
kill -TERM "$lume"
wait_end "SIGTERM"

# ===== the recordings replayed headless =====
# replay NAME TICKS [OPTIONS...]: plays NAME.txt on a copy of NAME-before to tick TICKS, with the
# seed the recording names, and checks that it ends in the window's state but for TickCounter
# (the window's ticks go on while it shuts down); its trace is NAME-replay.jsonl.
replay() {
  local name=$1 ticks=$2
  shift 2
  grep -q '^1 seed [0-9]' "$WORK/$name.txt" || fail "the $name run's recording does not name its seed"
  rm -rf "$WORK/$name-replay"
  cp -a "$WORK/$name-before" "$WORK/$name-replay"
  "$LUME_BIN/lume" --headless --ticks "$ticks" --events "$WORK/$name.txt" \
    --state "$WORK/$name-replay.json" --trace "$WORK/$name-replay.jsonl" "$@" "$WORK/$name-replay" \
    >"$WORK/$name-replay.log" 2>&1 || fail "the replay of the $name run exited with $?"
  python3 - "$WORK/$name-live.json" "$WORK/$name-replay.json" <<'PY' || fail "the replay of the $name run ended in another state"
import json, sys
live, replay = (json.load(open(p)) for p in sys.argv[1:])
differ = [key for key in sorted(set(live) | set(replay)) if key != "TickCounter" and live.get(key) != replay.get(key)]
for key in differ:
    print(f"{key}: live {live.get(key)!r}, replay {replay.get(key)!r}", file=sys.stderr)
sys.exit(1 if differ else 0)
PY
}
ended() { sed -n 's/^# the session ended at tick \([0-9]*\)$/\1/p' "$WORK/$1.txt"; }

# The first run ends in the step the exit question was answered in; its replay saves slot 3 as
# the window did.
replay first $(($(ended first) + 100))
cmp -s "$WORK/second-before/data/d03/game.dat" "$WORK/first-replay/data/d03/game.dat" ||
  fail "the first run's replay saved another slot 3"

# The second run's replay writes the voice where the window did, so that file makes way for it.
mv "$SAVED_VOICE" "$WORK/saved-live.wav"
last=$(ended second)
replay second "$last" --shot "$last:$WORK/final-replay.png"
cmp -s "$SAVED_VOICE" "$WORK/saved-live.wav" || fail "the replay saved no voice, or another one"
[ "$(pixels_differ "$WORK/final-live.png" "$WORK/final-replay.png")" = 0 ] ||
  fail "the replay's last frame differs from the window's (see final-live.png, final-replay.png)"
python3 - "$WORK/second-replay.jsonl" <<'PY' || fail "the second run's replay (see second-replay.jsonl)"
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
modes = [e["to"] for e in events if e["kind"] == "gamemode"]
# Load screen, game, config, slot machine, title, CG gallery, event replay list, the replayed
# scene, music room, gift box: each running mode in the order visited.
want = [9, 0, 16, 0, 2, 0, 6, 24, 26, 27, 26, 6, 20, 6, 18, 6]
at = 0
for mode in modes:
    if at < len(want) and mode == want[at]:
        at += 1
if at < len(want):
    sys.exit(f"the modes {modes} do not pass through {want} in turn (stuck before {want[at]})")
music = [e for e in events if e["kind"] == "channel" and e["op"] == "play" and e["channel"] == 0]
room = next(e["tick"] for e in events if e["kind"] == "gamemode" and e["to"] == 20)
if not any(e["tick"] > room and e["file"].startswith("bgm\\") for e in music):
    sys.exit("the music room played no track")
box = next(e["tick"] for e in events if e["kind"] == "gamemode" and e["to"] == 18)
if not any(e["tick"] > box and e["kind"] == "channel" and e["op"] == "load" and e["channel"] == 1
           and e["file"] == "gift\\mina\\mina_01.wav" for e in events):
    sys.exit("the gift box played no voice")
saved = [e for e in events if e["kind"] == "dialog" and e["name"] == "saveas"]
if len(saved) != 1:
    sys.exit(f"want one save-as dialog, got {saved}")
PY
python3 - "$WORK/second-live.json" <<'PY' || fail "the state after the ending (see second-live.json)"
import json, sys
s = json.load(open(sys.argv[1]))
if 4 not in s["CgUnlocked"] or s["GlobalFlags"][:2] != [1, 0]:
    sys.exit(f"want the lighthouse ending's picture 4 and global flag 0, got {s['CgUnlocked']}, {s['GlobalFlags'][:2]}")
if 4 not in s["EventsUnlocked"]:
    sys.exit(f"the ending's event 4 is not unlocked: {s['EventsUnlocked']}")
PY
echo "a playthrough in the window: ok"
