# `--scale` under Xvfb: the window is N x 800 by N x 600, a real click at the scaled place of a
# title button hits that button, and the scale is remembered in lume.conf for the next start;
# `--scale fit` takes the largest whole scale that fits the desktop's work area. Scale 1, the
# game's own window, is checked by window_xvfb.sh.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is not installed (make test installs it)"
command -v import >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample
export XDG_CONFIG_HOME="$WORK/config"
CONF="$XDG_CONFIG_HOME/lume/lume.conf"
start_xvfb 2560x1920
lume=
trap '[ -n "$lume" ] && kill -KILL "$lume" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null || true' EXIT
alive() { kill -0 "$lume" 2>/dev/null || fail "the game ended while $1: $(cat "$WORK/window.log")"; }

# start_game ARGS...: starts lume on the game and sets X, Y, W, H to its client's place and size.
start_game() {
  "$LUME_BIN/lume" "$@" --state "$WORK/state.json" "$WORK/game" >"$WORK/window.log" 2>&1 &
  lume=$!
  local window
  window=$(wait_for_window "ORCHID LUME" "$lume") ||
    fail "the game window did not appear ($*): $(why_no_window "$lume" "$WORK/window.log")"
  read -r X Y W H < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
}

stop_game() {
  kill -TERM "$lume"
  set +e
  wait "$lume"
  local code=$?
  set -e
  lume=
  [ "$code" = 0 ] || fail "SIGTERM should end the game cleanly, exit code $code: $(cat "$WORK/window.log")"
}

# --- scale 2: the window's size, lume.conf, and a click on New game at its scaled place ---
start_game --scale 2
[ "$W $H" = "1600 1200" ] || fail "--scale 2 made a ${W}x$H window"
grep -qx 'scale = 2' "$CONF" || fail "lume.conf does not remember scale 2: $(cat "$CONF" 2>&1)"
# The title buttons, in window pixels: the picture's 240x328+40+237 twice as large.
TITLE_BUTTONS=480x656+80+474
wait_still "the title menu" "$TITLE_BUTTONS"
sleep 1
# New game lies at (160, 261) of the picture; its scaled place is (320..321, 522..523).
click_until "New game" 321 523 "$TITLE_BUTTONS"
stop_game
mode=$(json_value "$WORK/state.json" 's["GameMode"]')
[ "$mode" != 6 ] || fail "the click did not leave the title menu (GameMode $mode)"

# --- the next start without --scale uses the remembered one; a bad line is ignored with a
# warning; unknown keys survive ---
printf '# mine\ncolour = blue\nnot a setting\n' >>"$CONF"
start_game
[ "$W $H" = "1600 1200" ] || fail "the remembered scale made a ${W}x$H window"
stop_game
grep -q 'lume.conf:4: not a' "$WORK/window.log" || fail "no warning for the bad line: $(cat "$WORK/window.log")"

# --- fit: the work area below (2500 x 1900) takes scale 3 ---
SDL_DISPLAY_USABLE_BOUNDS=0,0,2500,1900 start_game --scale fit
[ "$W $H" = "2400 1800" ] || fail "--scale fit made a ${W}x$H window in a 2500x1900 work area"
stop_game
grep -qx 'scale = fit' "$CONF" || fail "lume.conf does not remember fit: $(cat "$CONF")"
grep -qx 'colour = blue' "$CONF" || fail "lume.conf lost an unknown key: $(cat "$CONF")"

