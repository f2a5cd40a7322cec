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

# The title menu's sheet: 800 x 600 on the green key, button i in state j the 240 x 48 box at
# (240 j, 48 i), the caption 216 x 32 at (0, 288); a button's three states look different.
"$LUME_BIN/lume-tool" img decode "$WORK/game/sys/Title_parts.TIM" "$WORK/title.png" ||
  fail "Title_parts.TIM does not decode"
[ "$(identify -format %wx%h "$WORK/title.png")" = 800x600 ] || fail "Title_parts.TIM is not 800 x 600"
pixel() { identify -format "%[pixel:p{$1,$2}]" "$WORK/title.png"; }
green="srgb(0,255,0)"
for point in "760 100" "400 500" "300 300"; do
  [ "$(pixel $point)" = "$green" ] || fail "Title_parts.TIM is not green at ($point)"
done
for button in 0 1 2 3 4 5; do
  states=()
  for state in 0 1 2; do
    [ "$(pixel $((240 * state + 120)) $((48 * button + 24)))" != "$green" ] ||
      fail "button $button state $state is green"
    states+=("$(pixel $((240 * state + 120)) $((48 * button + 6)))")
  done
  [ "$(printf '%s\n' "${states[@]}" | sort -u | wc -l)" = 3 ] || fail "button $button has states alike: ${states[*]}"
done
[ "$(pixel 108 304)" != "$green" ] || fail "the caption at (0, 288) is missing"

# Without the labels' font the sample is refused, naming the package to install.
echo '<fontconfig></fontconfig>' >"$WORK/no-fonts.conf"
FONTCONFIG_FILE="$WORK/no-fonts.conf" "$LUME_BIN/lume-tool" sample "$WORK/fontless" 2>"$WORK/fontless.err" \
  && fail "lume-tool sample succeeded without a font"
grep -q fonts-ipafont-gothic "$WORK/fontless.err" || fail "no font package named: $(cat "$WORK/fontless.err")"
