# Two headless runs with the same seed and events give identical state, trace and pictures.
source "$(dirname "$0")/lib.sh"
build_sample
cat > "$WORK/events.txt" <<'EVENTS'
1 move 100 100
3 click 400 300
5 key Return
6 wheel up
8 down right
9 up right
10 key Escape
10 answer cancel
12 focus off
14 focus on
EVENTS
for run in a b; do
  run_headless --ticks 40 --seed 1234 --events "$WORK/events.txt" --trace "$WORK/$run.trace" \
    --state "$WORK/$run.state" --shot "5:$WORK/$run-5.png" --shot "40:$WORK/$run-40.png" ||
    fail "run $run exited with $?"
done
for file in trace state -5.png -40.png; do
  case $file in -*) a="$WORK/a$file" b="$WORK/b$file" ;; *) a="$WORK/a.$file" b="$WORK/b.$file" ;; esac
  [ -s "$a" ] || fail "$a is missing or empty"
  cmp -s "$a" "$b" || fail "$a and $b differ"
done
[ "$(json_value "$WORK/a.state" 's["TickCounter"]')" = 40 ] || fail "TickCounter is not 40"
python3 -c 'import struct,sys
d=open(sys.argv[1],"rb").read(24)
assert d[:8]==b"\x89PNG\r\n\x1a\n", "not a PNG"
w,h=struct.unpack(">II", d[16:24]); assert (w,h)==(800,600), (w,h)' "$WORK/a-40.png" || fail "the shot is not an 800x600 PNG"
