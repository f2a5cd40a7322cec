# Bad command lines and malformed events files: a clear message naming the problem, exit 2.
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
