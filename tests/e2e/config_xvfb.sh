# The configuration screen in the real window under Xvfb, with real clicks and drags, played with
# `--record`: New game, the control bar's voice replay, the bar's config button, the music slider
# dragged from level 7 to 3 and Mina's voice slider from 8 to 4, OK, the voice replayed again;
# then the config screen once more, full screen, OK. Checked: sys.dat after each OK, the window
# covering the screen, a clean end on SIGTERM; then the recording replayed headless, whose trace
# shows the screen opened and closed twice, whose sys.dat is the window's, and whose sound has the
# replayed voice 12 dB lower after the first OK, as the volume table makes levels 8 and 4.
#
# The sample's first morning plays no music, so the voice is what is heard; the music level is
# checked in the settings file. A window goes full screen through the window manager, so the
# window plays under a small one (jwm), as on a desktop.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is not installed (make test installs it)"
command -v import >/dev/null || fail "ImageMagick is not installed (make test installs it)"
command -v jwm >/dev/null || fail "jwm is not installed (make test installs it)"
build_sample
# The window and the replay each play a pristine copy: a headless run writes its own system files
# into its game folder when it ends.
cp -a "$WORK/game" "$WORK/play"
cp -a "$WORK/game" "$WORK/replay"
GAME="$WORK/play"
SESSION="$WORK/session.txt"

# Prints field N of the 34 int32 of a sys.dat.
config_field() {
  python3 -c 'import struct,sys; print(struct.unpack("<34i", open(sys.argv[1], "rb").read())[int(sys.argv[2])])' "$1" "$2"
}

# --- what the window should show at the title menu and on the first page, from the same input
# given headless ---
T=$(title_menu_tick)
{
  echo "1 move 600 100"
  echo "$((T + 4)) click 160 261"
} >"$WORK/reference.txt"
run_headless --seed 1 --ticks $((T + 401)) --events "$WORK/reference.txt" \
  --shot "$((T + 2)):$WORK/ref-title.png" --shot "$((T + 400)):$WORK/ref-page1.png" ||
  fail "the reference run exited with $?"

start_xvfb
wm=
lume=
trap '[ -n "$lume" ] && kill -KILL "$lume" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null || true' EXIT
# A window manager with nothing of its own on the screen: no tray, no menu, nothing started.
printf '<?xml version="1.0"?>\n<JWM>\n</JWM>\n' >"$WORK/jwm.xml"
jwm -f "$WORK/jwm.xml" >"$WORK/jwm.log" 2>&1 &
wm=$!
for _ in $(seq 100); do xwininfo -root -tree | grep -qF '"JWM"' && break; sleep 0.1; done
xwininfo -root -tree | grep -qF '"JWM"' || fail "the window manager did not start: $(cat "$WORK/jwm.log")"

TITLE_BUTTONS=240x328+40+237   # the six title buttons
MESSAGE=750x132+25+460         # the message window with the control bar
VOICE=32x32+452+463            # the bar's voice replay button
SCREEN_ROW=176x24+322+366      # the config screen's window / full screen buttons

"$LUME_BIN/lume" --record "$SESSION" "$GAME" >"$WORK/window.log" 2>&1 &
lume=$!
game=$(wait_for_window "ORCHID LUME" "$lume") ||
  fail "the game window did not appear: $(why_no_window "$lume" "$WORK/window.log")"
# Where the window's picture is on the screen and how big: X Y WIDTH HEIGHT.
client_geometry() { xwininfo -id "$game" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'; }
# The window manager frames the window once it is mapped, which moves it.
for _ in $(seq 100); do xwininfo -tree -id "$game" | grep -q 'Parent window id: .*(the root window)' || break; sleep 0.1; done
read -r X Y W H < <(client_geometry)
[ "$W $H" = "800 600" ] || fail "the window is ${W}x$H, not 800x600, before full screen"

alive() { kill -0 "$lume" 2>/dev/null || fail "the game ended while $1: $(cat "$WORK/window.log")"; }


# drag Y FROM TO: the left button pressed at (FROM, Y), the pointer moved along the row to (TO, Y)
# in steps, released there.
drag() {
  xdotool mousemove $((X + $2)) $((Y + $1)) sleep 0.3 mousedown 1
  for x in $(seq "$2" 10 "$3"); do xdotool mousemove $((X + x)) $((Y + $1)) sleep 0.03; done
  xdotool mousemove $((X + $3)) $((Y + $1)) sleep 0.3 mouseup 1
}

# The voice of the page again, from the bar: the button is disabled while the voice plays and
# comes back (under the pointer) when it has ended.
replay_voice() {
  xdotool mousemove $((X + 468)) $((Y + 479))
  sleep 0.5
  grab "$WORK/voice-idle.png"
  click_until "the voice replayed $1" 468 479 "$VOICE"
  wait_for "the voice ended $1" "$WORK/voice-idle.png" "$VOICE"
}

# Opens the config screen from the bar and waits until it is drawn whole.
open_config() {
  click_until "the config screen $1" 660 479 "$MESSAGE"
  wait_still "the config screen $1" 800x600+0+0
}

xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "the title menu" "$WORK/ref-title.png" "$TITLE_BUTTONS"
xdotool mousemove $((X + 160)) $((Y + 261)) sleep 0.3 click 1
wait_for "the first page" "$WORK/ref-page1.png" "$MESSAGE"

replay_voice "at level 8"
open_config "the first time"
drag 175 300 430   # music: level (430 - 254) * 9 / 401 = 3
drag 239 300 450   # the voice of the chosen character, Mina: level (450 - 254) * 9 / 401 = 4
wait_still "the moved sliders" 800x600+0+0
click_until "the page after OK" 470 504 "$MESSAGE"
xdotool mousemove $((X + 400)) $((Y + 300))
wait_for "the page after OK" "$WORK/ref-page1.png" "$MESSAGE"
SYS="$GAME/data/sys/sys.dat"
[ "$(config_field "$SYS" 4) $(config_field "$SYS" 20) $(config_field "$SYS" 1)" = "3 4 0" ] ||
  fail "after the first OK sys.dat holds music $(config_field "$SYS" 4), Mina's voice $(config_field "$SYS" 20), full screen $(config_field "$SYS" 1); want 3, 4, 0"

replay_voice "at level 4"
open_config "the second time"
click_until "full screen chosen" 471 378 "$SCREEN_ROW"
click_until "OK for full screen" 470 504 "$MESSAGE"
covered=
for _ in $(seq 50); do
  alive "waiting for full screen"
  read -r fx fy fw fh < <(client_geometry)
  [ "$fx $fy $fw $fh" = "0 0 1280 1024" ] && covered=1 && break
  sleep 0.2
done
[ -n "$covered" ] || fail "after full screen and OK the window is ${fw}x$fh at ($fx, $fy), not the 1280x1024 screen"
[ "$(config_field "$SYS" 1) $(config_field "$SYS" 4)" = "1 3" ] ||
  fail "after the second OK sys.dat holds full screen $(config_field "$SYS" 1), music $(config_field "$SYS" 4); want 1, 3"
# The page fills the screen: 800 x 600 scaled by 1.6 between two black bands of 32 rows. Scaled
# back down it is the page, but for the blur of the two scalings.
fitted=
for _ in $(seq 50); do
  screenshot "$WORK/full.png" 1280x1024+0+0
  convert "$WORK/full.png" -crop 1280x960+0+32 +repage -resize '800x600!' "$WORK/full-page.png"
  fitted=$({ compare -metric RMSE "$WORK/ref-page1.png" "$WORK/full-page.png" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/')
  bands=$(for y in 0 992; do convert "$WORK/full.png" -crop 1280x32+0+$y +repage -format '%[max] ' info:; done)
  python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) < 0.05 else 1)' "$fitted" && [ "$bands" = "0 0 " ] && break
  fitted=
  sleep 0.2
done
[ -n "$fitted" ] || fail "the full screen does not show the page scaled between black bands (see full.png, full-page.png)"

kill -TERM "$lume"
code=0
for _ in $(seq 100); do kill -0 "$lume" 2>/dev/null || break; sleep 0.1; done
kill -0 "$lume" 2>/dev/null && fail "SIGTERM did not end the game within 10 s"
wait "$lume" || code=$?
lume=
[ "$code" = 0 ] || fail "SIGTERM should end the game cleanly, exit code $code: $(cat "$WORK/window.log")"

# --- the recording replayed headless ---
# The window seeds the game's random numbers from the clock; the part of the sample played here
# draws none, so any seed replays it.
last=$(sed -n 's/^# the session ended at tick \([0-9]*\)$/\1/p' "$SESSION")
[ -n "$last" ] || fail "the recording does not say when the session ended: $(tail -3 "$SESSION")"
"$LUME_BIN/lume" --headless --seed 1 --ticks "$last" --events "$SESSION" --trace "$WORK/replay.jsonl" \
  --state "$WORK/replay.json" --audio-out "$WORK/replay.wav" "$WORK/replay" || fail "the replay exited with $?"
cmp -s "$SYS" "$WORK/replay/data/sys/sys.dat" || fail "the replay's sys.dat differs from the window's"
[ "$(json_value "$WORK/replay.json" 's["GameMode"]')" = 0 ] || fail "the replay did not end in the game"

python3 - "$WORK/replay.jsonl" "$WORK/replay.wav" <<'PY' || fail "the replay's trace and sound (see replay.jsonl)"
import array, json, math, sys, wave

events = [json.loads(line) for line in open(sys.argv[1])]
modes = [(e["tick"], e["from"], e["to"]) for e in events if e["kind"] == "gamemode"]
# After New game: the config screen set up (15), running (16) and closed back to the game (0), twice.
game = next(i for i, m in enumerate(modes) if m[1:] == (14, 0))
pairs = [m[1:] for m in modes[game + 1:]]
if pairs != [(0, 15), (15, 16), (16, 0)] * 2:
    sys.exit(f"want the config screen opened and closed twice after New game, got {modes}")
opened, closed = modes[game + 1][0], modes[game + 3][0]

# The page's voice: played by the script, by the bar before the config screen, and after it.
plays = [e["tick"] for e in events if e["kind"] == "channel" and e["op"] == "play" and e["channel"] == 1]
before = [t for t in plays if t < opened]
after = [t for t in plays if t > closed]
if len(before) != 2 or len(after) != 1:
    sys.exit(f"want the voice played twice before the config screen and once after it, got {plays}")

sound = wave.open(sys.argv[2])
samples = array.array("h")
samples.frombytes(sound.readframes(sound.getnframes()))
frames = lambda tick: tick * 14553 // 10   # the frames mixed by the end of TICK

def rms(tick):   # 100 ticks from the play's own tick on: the whole voice, then silence
    part = samples[frames(tick - 1) * 2:frames(tick + 99) * 2]
    return math.sqrt(sum(s * s for s in part) / len(part))

first, level8, level4 = rms(before[0]), rms(before[1]), rms(after[0])
print(f"voice RMS: by the script {first:.1f}, replayed at level 8 {level8:.1f}, at level 4 {level4:.1f}")
# Level v is 10000 - (9 - v) * 300 hundredths of a dB below full: four levels are 12 dB.
want = 10 ** (-(8 - 4) * 300 / 2000)
if level8 < 500 or abs(first / level8 - 1) > 0.01:
    sys.exit(f"the voice replayed before the config screen is not the script's ({level8:.1f} vs {first:.1f})")
if abs(level4 / level8 / want - 1) > 0.01:
    sys.exit(f"level 4 / level 8 = {level4 / level8:.4f}, want {want:.4f}")
PY
echo "the config screen in the window: ok"
