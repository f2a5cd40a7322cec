# Shared by the measuring scripts of the window under Xvfb (sourced after BUILD_DIR is known).
# Sets `bin` and `work`, starts Xvfb, and gives `start_lume`, `cpu` and `share`.
set -euo pipefail
bin=$(cd "${1:-build}/bin" && pwd)
work=$(mktemp -d)
lume=
xvfb=
trap 'kill $lume $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
"$bin/lume-tool" sample "$work/game" >/dev/null

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" SDL_AUDIODRIVER=dummy

hz=$(getconf CLK_TCK)
# Plays the sample game in the window; its process id is `lume`.
start_lume() {
  "$bin/lume" "$work/game" >/dev/null 2>&1 &
  lume=$!
}
# CPU ticks the game has used so far.
cpu() { awk '{print $14 + $15}' "/proc/$lume/stat"; }
# share BEFORE AFTER SECONDS: the share of one core used between two readings.
share() { python3 -c "print(f'{($2 - $1) / $hz / $3 * 100:.2f} %')"; }
# Ends the game as a termination signal does.
stop_lume() {
  kill -TERM "$lume"
  wait "$lume" || true
  lume=
}
