# Movies in the real window under Xvfb, with a small window manager (jwm) as on a desktop. The
# player is a stand-in: it writes down its arguments and what it sees of the game's window, then
# waits for the test's word. Checked: the arguments arrive as their words; the window is hidden
# while the player runs and shown again after; in full screen the window leaves it for the player
# and takes it again after; a missing player leaves the window shown and in full screen; SIGTERM
# to the game while a movie plays ends the player and then the game, cleanly.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is not installed (make test installs it)"
command -v jwm >/dev/null || fail "jwm is not installed (make test installs it)"
build_sample

# The title script shows the room, plays two movies five seconds apart and then waits for ever.
cat >"$WORK/title.txt" <<'SCRIPT'
  LoadLayer 0, "bg\\room.TIM"
  LayerBlit 0, 0, 0, 0, 0, 0, 0
  ShowScene
  Wait 15
  PlayMovie "\"the lake.gif\" --at night;id"
  Wait 150                 ; five seconds shown between the movies
  PlayMovie "second.gif"
idle:
  Wait 100
  Goto idle
SCRIPT
"$LUME_BIN/lume-tool" asm "$WORK/title.txt" -o "$WORK/game/title/title" || fail "the title script does not assemble"

# The stand-in writes player-N.txt (N counts the movies), then waits for go-N, at most 60 s.
cat >"$WORK/game/play.bin" <<PLAYER
#!/bin/sh
n=1
while [ -e "$WORK/player-\$n.txt" ]; do n=\$((n + 1)); done
{
  echo "pid \$\$"
  for a in "\$@"; do printf '[%s]\n' "\$a"; done
  xwininfo -name "ORCHID LUME" | grep -E 'Map State|Width|Height'
} >"$WORK/player.part"
mv "$WORK/player.part" "$WORK/player-\$n.txt"
i=0
while [ ! -e "$WORK/go-\$n" ] && [ \$i -lt 600 ]; do sleep 0.1; i=\$((i + 1)); done
PLAYER
chmod +x "$WORK/game/play.bin"

start_xvfb
wm=
lume=
trap '[ -n "$lume" ] && kill -KILL "$lume" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null || true' EXIT
printf '<?xml version="1.0"?>\n<JWM>\n</JWM>\n' >"$WORK/jwm.xml"
jwm -f "$WORK/jwm.xml" >"$WORK/jwm.log" 2>&1 &
wm=$!
for _ in $(seq 100); do xwininfo -root -tree | grep -qF '"JWM"' && break; sleep 0.1; done
xwininfo -root -tree | grep -qF '"JWM"' || fail "the window manager did not start: $(cat "$WORK/jwm.log")"

alive() { kill -0 "$lume" 2>/dev/null || fail "the game ended while $1: $(cat "$WORK/window.log")"; }

# Starts the game on $WORK/game with the full-screen setting $1 (0 or 1) and sets $game to its
# window.
start_game() {
  rm -f "$WORK"/player-*.txt "$WORK"/go-*
  python3 - "$WORK/game/data/sys" "$1" <<'PY'
import struct, sys
folder, full = sys.argv[1], int(sys.argv[2])
values = list(struct.unpack("<34i", open(folder + "/default.dat", "rb").read()))
values[1] = full
open(folder + "/sys.dat", "wb").write(struct.pack("<34i", *values))
PY
  "$LUME_BIN/lume" "$WORK/game" >"$WORK/window.log" 2>&1 &
  lume=$!
  game=$(wait_for_window "ORCHID LUME" "$lume") ||
    fail "the game window did not appear: $(why_no_window "$lume" "$WORK/window.log")"
}

# wait_player N: waits until the stand-in has written player-N.txt.
wait_player() {
  for _ in $(seq 600); do
    alive "waiting for movie $1"
    [ -e "$WORK/player-$1.txt" ] && return 0
    sleep 0.1
  done
  fail "movie $1 did not start"
}

map_state() { xwininfo -id "$game" | sed -n 's/.*Map State: //p'; }
# X Y WIDTH HEIGHT of the window's picture on the screen.
client_geometry() { xwininfo -id "$game" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'; }

# wait_window WHAT MAP_STATE [GEOMETRY]: waits up to 20 s for the window to be in that state.
wait_window() {
  local state geometry
  for _ in $(seq 100); do
    alive "waiting for $1"
    state=$(map_state)
    geometry=$(client_geometry)
    [ "$state" = "$2" ] && { [ -z "${3:-}" ] || [ "$geometry" = "$3" ]; } && return 0
    sleep 0.2
  done
  fail "$1: the window is $state at $geometry, not $2 ${3:-}"
}

stop_game() {
  kill -TERM "$lume"
  for _ in $(seq 100); do kill -0 "$lume" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$lume" 2>/dev/null && fail "SIGTERM did not end the game within 10 s ($1)"
  local code=0
  wait "$lume" || code=$?
  lume=
  [ "$code" = 0 ] || fail "SIGTERM should end the game cleanly ($1), exit code $code: $(cat "$WORK/window.log")"
}

COVERING="0 0 1280 1024"

# --- in a window: hidden while the player runs, shown after; SIGTERM during the second movie ---
start_game 0
wait_window "before the movie" IsViewable
wait_player 1
seen=$(cat "$WORK/player-1.txt")
grep -qxF '[the lake.gif]' <<<"$seen" && grep -qxF '[--at]' <<<"$seen" && grep -qxF '[night;id]' <<<"$seen" ||
  fail "the player's arguments are not the words of the line: $seen"
grep -q 'Map State: IsUnMapped' <<<"$seen" || fail "the player saw the game's window shown: $seen"
[ "$(map_state)" = IsUnMapped ] || fail "the window came back while the player runs: $(map_state)"
touch "$WORK/go-1"
wait_window "after the movie" IsViewable
wait_player 2
player=$(sed -n 's/^pid //p' "$WORK/player-2.txt")
stop_game "during a movie"
for _ in $(seq 50); do kill -0 "$player" 2>/dev/null || break; sleep 0.1; done
kill -0 "$player" 2>/dev/null && fail "the player runs on after the game was ended"

# --- full screen: left for the player, taken again after ---
start_game 1
wait_player 1
seen=$(cat "$WORK/player-1.txt")
grep -q 'Map State: IsUnMapped' <<<"$seen" && grep -q 'Width: 800' <<<"$seen" && grep -q 'Height: 600' <<<"$seen" ||
  fail "the player saw the game's window shown or in full screen: $seen"
touch "$WORK/go-1"
wait_window "full screen after the movie" IsViewable "$COVERING"
stop_game "after a movie in full screen"

# --- no player anywhere: the window stays shown and in full screen ---
rm "$WORK/game/play.bin"
start_game 1
for _ in $(seq 150); do
  alive "waiting for the movie without a player"
  grep -q 'play.bin cannot be started' "$WORK/window.log" && break
  sleep 0.2
done
grep -q 'play.bin cannot be started' "$WORK/window.log" || fail "the game never said the player cannot be started"
wait_window "with no player" IsViewable "$COVERING"
stop_game "without a player"
echo "movies in the window: ok"
