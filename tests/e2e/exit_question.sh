# Esc and Alt+X ask the exit question; Cancel goes on, OK ends; Alt+Enter does nothing.
source "$(dirname "$0")/lib.sh"
build_sample
cat > "$WORK/events.txt" <<'EVENTS'
2 key Escape
2 answer cancel
4 key Alt+Enter
6 key Alt+X
6 answer ok
EVENTS
run_headless --ticks 30 --events "$WORK/events.txt" --trace "$WORK/trace" --state "$WORK/state" ||
  fail "exited with $?"
boxes=$(trace_kind "$WORK/trace" messagebox | grep '終了しますか' || true)
[ "$(echo "$boxes" | grep -c '"caption": "終了確認"')" = 2 ] || fail "expected two exit questions, got: $boxes"
echo "$boxes" | head -1 | grep -q '"answer": "cancel"' || fail "the first question was not cancelled"
grep -q '"buttons": "okcancel", "icon": "question"' <<<"$boxes" || fail "wrong buttons or icon: $boxes"
ticks=$(json_value "$WORK/state" 's["TickCounter"]')
[ "$ticks" -ge 6 ] && [ "$ticks" -lt 30 ] || fail "OK should end the run at tick 6, TickCounter is $ticks"

# Closing the window asks the same question; with no answer queued it is cancelled.
printf '3 close\n' > "$WORK/close.txt"
run_headless --ticks 10 --events "$WORK/close.txt" --trace "$WORK/close.trace" --state "$WORK/close.state" ||
  fail "exited with $?"
trace_kind "$WORK/close.trace" messagebox | grep '終了しますか' | grep -q '"answer": "cancel", "queued": 0' ||
  fail "an unanswered exit question must take Cancel"
[ "$(json_value "$WORK/close.state" 's["TickCounter"]')" = 10 ] || fail "cancel must keep the game running"
