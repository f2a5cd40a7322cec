# Command lines: bad ones and malformed events files get a clear message naming the problem and
# exit 2; --help and --version answer on standard output.
source "$(dirname "$0")/lib.sh"
build_sample
expect_usage_error() {
  local expected=$1
  shift
  set +e
  output=$("$LUME_BIN/lume" "$@" 2>&1)
  code=$?
  set -e
  [ "$code" = 2 ] || fail "lume $* exited with $code, not 2"
  grep -qF -- "$expected" <<<"$output" || fail "lume $* said: $output"
}
expect_usage_error "unknown option --frobnicate" --frobnicate
expect_usage_error "--ticks takes a whole number" --headless --ticks 0 "$WORK/game"
expect_usage_error "--ticks takes a whole number" --headless --ticks x "$WORK/game"
expect_usage_error "--shot takes TICK:FILE" --headless --shot 5 "$WORK/game"
expect_usage_error "go with --headless" --ticks 5 "$WORK/game"
expect_usage_error "needs a game folder" --headless --ticks 5
expect_usage_error "--events needs a value" --headless "$WORK/game" --events
printf '1 move 1 1\n2 teleport 5 5\n' > "$WORK/bad.txt"
expect_usage_error "bad.txt:2: unknown verb 'teleport'" --headless --events "$WORK/bad.txt" "$WORK/game"
expect_usage_error "cannot read the events file" --headless --events "$WORK/none.txt" "$WORK/game"

# Asking for help or the version answers on standard output with exit 0; an error goes to
# standard error with the usage and exit 2, or names the path and the system's reason with exit 1.
# Each line: PROGRAM EXIT STREAM TEXT -- ARGS...
check() {
  local program=$1 want=$2 stream=$3 text=$4
  shift 5
  set +e
  XDG_CONFIG_HOME="$WORK/config" "$LUME_BIN/$program" "$@" >"$WORK/out" 2>"$WORK/err"
  local code=$?
  set -e
  [ "$code" = "$want" ] || fail "$program $* exited with $code, not $want: $(cat "$WORK/err")"
  grep -qF -- "$text" "$WORK/$stream" || fail "$program $* did not write '$text' to std$stream: $(cat "$WORK/out" "$WORK/err")"
  local other=err
  [ "$stream" = err ] && other=out
  [ ! -s "$WORK/$other" ] || fail "$program $* wrote to std$other: $(cat "$WORK/$other")"
}
check lume 0 out "usage: lume [--scale N|fit] [GAME_DIR]" -- --help
check lume 0 out "usage: lume" -- --headless --help
check lume 0 out "lume 0." -- --version
check lume 2 err "--scale takes 1, 2, 3, 4 or fit, not '5'" -- --scale 5 "$WORK/game"
check lume 2 err "--scale takes 1, 2, 3, 4 or fit, not 'big'" -- --scale big "$WORK/game"
check lume 2 err "--scale needs a value" -- "$WORK/game" --scale
check lume 1 err "cannot enter the game folder $WORK/missing: No such file or directory" -- "$WORK/missing"
# With no display server to answer, the game says so and fails instead of running unseen.
DISPLAY=:999 WAYLAND_DISPLAY= SDL_VIDEODRIVER= check lume 1 err "lume: cannot open the display" -- "$WORK/game"
check lume-tool 0 out "usage: lume-tool VERB ARGS..." -- --help
check lume-tool 0 out "usage: lume-tool img encode" -- img --help
check lume-tool 0 out "lume-tool 0." -- --version
check lume-tool 2 err "unknown verb 'frob'" -- frob
# Headless runs ignore --scale and never write the user's settings.
XDG_CONFIG_HOME="$WORK/config" run_headless --ticks 2 --scale 3 >/dev/null || fail "a headless run with --scale exited with $?"
[ ! -e "$WORK/config" ] || fail "a headless run wrote $(ls -R "$WORK/config")"
