# lume-tool img: PNG to .TIM and .tic and back, keys, and wrong arguments.
source "$(dirname "$0")/lib.sh"
tool="$LUME_BIN/lume-tool"
build_sample
"$tool" img decode "$WORK/game/sys/main.tic" "$WORK/source.png"
for seed in 0 7 0xFFFFFFFF; do
  "$tool" img encode "$WORK/source.png" "$WORK/s$seed.TIM" --seed "$seed"
  "$tool" img decode "$WORK/s$seed.TIM" "$WORK/s$seed.png"
  cmp -s "$WORK/source.png" "$WORK/s$seed.png" || fail ".TIM with seed $seed does not round-trip"
done
cmp -s "$WORK/s0.TIM" "$WORK/s7.TIM" && fail "two seeds gave the same .TIM bytes"
# Without a seed each file gets a random one; the picture stays the same.
"$tool" img encode "$WORK/source.png" "$WORK/r.tim"
"$tool" img decode "$WORK/r.tim" "$WORK/r.png"
cmp -s "$WORK/source.png" "$WORK/r.png" || fail ".TIM with a random seed does not round-trip"

"$tool" img encode "$WORK/source.png" "$WORK/k.tic" --key 3735928559
[ "$("$tool" img tic-key "$WORK/k.tic")" = $((3735928559 & 0xFFFFFF)) ] || fail "tic-key did not recover the key"
"$tool" img decode "$WORK/k.tic" "$WORK/k.png"
"$tool" img decode "$WORK/k.tic" "$WORK/k2.png" --key 3735928559
cmp -s "$WORK/source.png" "$WORK/k.png" && cmp -s "$WORK/source.png" "$WORK/k2.png" || fail ".tic does not round-trip"
[ "$("$tool" img tic-key "$WORK/game/sys/main.tic")" = 1282764133 ] || fail "main.tic is not under the default key"

expect_exit 2 img
expect_exit 2 img encode "$WORK/source.png"
expect_exit 2 img encode "$WORK/source.png" "$WORK/x.TIM" --key 5
expect_exit 2 img encode "$WORK/source.png" "$WORK/x.tic" --seed 5
expect_exit 2 img encode "$WORK/source.png" "$WORK/x.tic" --key -1
expect_exit 2 img decode "$WORK/k.tic" "$WORK/x.png" --seed 5
expect_exit 2 img tic-key
expect_exit 1 img encode "$WORK/none.png" "$WORK/x.TIM"
expect_exit 1 img encode "$WORK/source.png" "$WORK/x.png"
expect_exit 1 img decode "$WORK/source.png" "$WORK/x.TIM"
head -c 4000 /dev/zero > "$WORK/zero.tic"
expect_exit 1 img tic-key "$WORK/zero.tic"
expect_exit 1 img decode "$WORK/zero.tic" "$WORK/x.png"

# A sparse 3 GB tail (no disk, no time): a `.TIM` is read only as far as its header names and
# decodes as before; a `.tic` is refused from its size, naming the limit.
cp "$WORK/r.tim" "$WORK/tail.tim"
truncate -s 3G "$WORK/tail.tim"
"$tool" img decode "$WORK/tail.tim" "$WORK/tail.png" || fail "a .TIM with a long tail does not decode"
cmp -s "$WORK/tail.png" "$WORK/r.png" || fail "a .TIM with a long tail decodes to another picture"
cp "$WORK/k.tic" "$WORK/tail.tic"
truncate -s 3G "$WORK/tail.tic"
set +e
output=$("$tool" img decode "$WORK/tail.tic" "$WORK/x.png" 2>&1)
code=$?
set -e
[ "$code" = 1 ] || fail "a 3 GB .tic exited with $code, not 1"
grep -qF "larger than the limit of 67108864 bytes" <<<"$output" || fail "a 3 GB .tic said: $output"
