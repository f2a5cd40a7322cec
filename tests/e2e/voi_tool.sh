# lume-tool voi: Ogg Vorbis to .voi and back, decoding like the reference decoder, the sample
# game's sounds, and wrong arguments.
source "$(dirname "$0")/lib.sh"
tool="$LUME_BIN/lume-tool"
ogg=/usr/share/sounds/freedesktop/stereo/complete.oga
if [ -f "$ogg" ] && command -v oggdec >/dev/null; then
  oggdec -Q -o "$WORK/reference.wav" "$ogg"
  for pad in 0 5 127; do
    "$tool" voi wrap "$ogg" "$WORK/p$pad.voi" --pad "$pad"
    [ "$(stat -c %s "$WORK/p$pad.voi")" = $(( $(stat -c %s "$ogg") + 32 + pad )) ] || fail "pad $pad: wrong size"
    "$tool" voi unwrap "$WORK/p$pad.voi" "$WORK/p$pad.ogg"
    cmp -s "$ogg" "$WORK/p$pad.ogg" || fail "pad $pad does not unwrap to the same stream"
    "$tool" voi decode "$WORK/p$pad.voi" "$WORK/p$pad.wav"
    # Our image has a 46-byte header, the reference's 44: the samples must be the same bytes.
    cmp -s <(tail -c +47 "$WORK/p$pad.wav") <(tail -c +45 "$WORK/reference.wav") || fail "pad $pad decodes differently"
  done
fi

build_sample
for name in bgm/bgm01.voi bgm/bgm02.voi voice/c00_001.voi voice/c01_003.voi; do
  "$tool" voi decode "$WORK/game/$name" "$WORK/decoded.wav" || fail "$name does not decode"
done
for name in se/chime.wav se/click.wav se/knock.wav se/wind.wav; do
  [ "$(head -c 4 "$WORK/game/$name")" = RIFF ] || fail "$name is not a WAVE file"
done

expect_exit 2 voi
expect_exit 2 voi wrap only-one
expect_exit 2 voi wrap a.ogg b.voi --pad 128
expect_exit 2 voi wrap a.ogg b.voi --pad -1
expect_exit 2 voi squash a b
expect_exit 1 voi wrap "$WORK/missing.ogg" "$WORK/x.voi"
expect_exit 1 voi wrap "$WORK/game/se/click.wav" "$WORK/x.voi"
expect_exit 1 voi decode "$WORK/game/se/click.wav" "$WORK/x.wav"
expect_exit 1 voi unwrap "$WORK/missing.voi" "$WORK/x.ogg"
head -c 200 /dev/zero | tr '\0' x > "$WORK/garbage.voi"
expect_exit 1 voi unwrap "$WORK/garbage.voi" "$WORK/x.ogg"
