# The sample game starts on its title picture: "sys\main.tic" and "sys\ad_flame.TIM" load
# without a box, and the first frame shows main.tic as lume-tool decodes it.
source "$(dirname "$0")/lib.sh"
build_sample
run_headless --ticks 1 --shot 1:"$WORK/shot.png" --trace "$WORK/trace.jsonl"
boxes=$(trace_kind "$WORK/trace.jsonl" messagebox)
[ -z "$boxes" ] || fail "start-up showed a box: $boxes"
"$LUME_BIN/lume-tool" img decode "$WORK/game/sys/main.tic" "$WORK/main.png" || fail "main.tic does not decode"
cmp -s "$WORK/shot.png" "$WORK/main.png" || fail "the first frame is not main.tic"
"$LUME_BIN/lume-tool" img decode "$WORK/game/sys/ad_flame.TIM" "$WORK/parts.png" || fail "ad_flame.TIM does not decode"
