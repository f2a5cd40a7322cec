# The sample game starts on its title picture: "sys\main.tic" and "sys\ad_flame.TIM" load
# without a box, the first frame shows main.tic as lume-tool decodes it, and the title menu is
# drawn over it. Then the pictures of every screen, and the gift box's voices.
source "$(dirname "$0")/lib.sh"
build_sample
run_headless --ticks 60 --shot 1:"$WORK/shot.png" --shot 60:"$WORK/menu.png" --trace "$WORK/trace.jsonl"
boxes=$(trace_kind "$WORK/trace.jsonl" messagebox)
[ -z "$boxes" ] || fail "start-up showed a box: $boxes"
"$LUME_BIN/lume-tool" img decode "$WORK/game/sys/main.tic" "$WORK/main.png" || fail "main.tic does not decode"
cmp -s "$WORK/shot.png" "$WORK/main.png" || fail "the first frame is not main.tic"
# The title script composes main.tic into the scene the menu is drawn over: away from the
# buttons (left) and the caption (bottom), the menu's screen is main.tic.
for area in 800x230+0+0 280x600+520+0; do
  convert "$WORK/main.png" -crop "$area" +repage "$WORK/main-area.png"
  convert "$WORK/menu.png" -crop "$area" +repage "$WORK/menu-area.png"
  [ "$(compare -metric AE "$WORK/main-area.png" "$WORK/menu-area.png" null: 2>&1)" = 0 ] ||
    fail "the title menu is not over the title picture in $area"
done

"$LUME_BIN/lume-tool" img decode "$WORK/game/sys/ad_flame.TIM" "$WORK/parts.png" || fail "ad_flame.TIM does not decode"
# Prints the pixels of the WxH+X+Y area of the parts sheet, "x,y: (r,g,b)  #RRGGBB ..." a line.
parts_pixels() { convert "$WORK/parts.png" -crop "$1" +repage -depth 8 txt:- | tail -n +2; }
# The day badge (136 x 62 at (64, 261)) is a plain panel where the day's digits and label go
# over it, badge x 24..108, y 12..44: there, each row is one colour.
rows=$(parts_pixels 84x32+88+273 | awk '{split($1, p, /[,:]/); if (!((p[2], $3) in seen)) {seen[p[2], $3] = 1; n[p[2]]++}}
  END {for (y in n) if (n[y] > 1) printf "%d ", y + 12}')
[ -z "$rows" ] || fail "the day badge has something drawn where the day goes, badge rows $rows"
# The day label (40 x 28 at (400, 260)) is text on the key colour whose antialiased edges blend
# into the badge's colours (green below red), not into the key's green.
read -r ink greenish < <(parts_pixels 40x28+400+260 | awk '$3 != "#00FF00" {ink++; gsub(/[()]/, "", $2); split($2, c, ",")
  if (c[2] > c[1]) greenish++} END {print ink + 0, greenish + 0}')
[ "$ink" -ge 100 ] || fail "the day label has only $ink pixels of text"
[ "$greenish" = 0 ] || fail "the day label has $greenish pixels blended with the key colour"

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

# The save and load screens: two 800 x 600 backgrounds that differ (their captions) and an
# 800 x 600 parts sheet on the green key. The list frame (701 x 442 at (0, 0)) is blitted
# opaque, so it has no key colour; the highlight bar (679 x 26 at (0, 442)) is the key inside
# its outline; each 84 x 27 button (load, save, drop selection, back at x 0, 84, 168, 252)
# has its states at y 468 + 27 j, all different; the thumb (336, 468), the comment box
# (362, 468) and the 27 x 25 arrows (x 362, 389, 416; down at y 492, up at y 517) are drawn.
for name in Save_bg.TIc Load_bg.TIc saveroad_parts2.TIM; do
  "$LUME_BIN/lume-tool" img decode "$WORK/game/sys/$name" "$WORK/$name.png" || fail "$name does not decode"
  [ "$(identify -format %wx%h "$WORK/$name.png")" = 800x600 ] || fail "$name is not 800 x 600"
done
cmp -s "$WORK/Save_bg.TIc.png" "$WORK/Load_bg.TIc.png" && fail "the save and load backgrounds are alike"
sheet="$WORK/saveroad_parts2.TIM.png"
[ "$(convert "$sheet" -crop 701x442+0+0 +repage -fill black +opaque lime -format '%[fx:mean]' info:)" = 0 ] ||
  fail "the list frame has the key colour in it"
at() { identify -format "%[pixel:p{$1,$2}]" "$sheet"; }
[ "$(at 340 455)" = "$green" ] || fail "the highlight bar is not the key colour inside"
[ "$(at 340 442)" != "$green" ] || fail "the highlight bar has no outline"
for column in 0 1 2 3; do
  states=()
  for state in 0 1 2 3; do
    [ "$column" = 3 ] && [ "$state" = 3 ] && continue
    states+=("$(at $((84 * column + 6)) $((468 + 27 * state + 13)))")
  done
  [ "$(printf '%s\n' "${states[@]}" | sort -u | wc -l)" = "${#states[@]}" ] ||
    fail "save screen button $column has states alike: ${states[*]}"
  [[ " ${states[*]} " != *" $green "* ]] || fail "save screen button $column has a green state: ${states[*]}"
done
for point in "349 508" "551 480" "375 504" "402 504" "429 504" "375 529" "402 529" "429 529"; do
  [ "$(at $point)" != "$green" ] || fail "saveroad_parts2.TIM is green at ($point)"
done

# The configuration screen: an 800 x 600 background and an 800 x 600 parts sheet on the green
# key. The screen restores its slider rows (254..693 at y 163, 195, 227) and the character
# buttons (284..643 x 255..294) from the background, so there each row is one colour, while
# the rows' labels left of them are drawn. On the sheet, each button's normal, hover and
# pressed pictures are stacked downwards, all drawn and different, the pressed one (a chosen
# option rests in it) the brightest; the track (0, 132, 416 x 16) and the knob
# (416, 132, 24 x 24) lie on the key.
for name in Config_BG.TIc config_parts2.TIM; do
  "$LUME_BIN/lume-tool" img decode "$WORK/game/sys/$name" "$WORK/$name.png" || fail "$name does not decode"
  [ "$(identify -format %wx%h "$WORK/$name.png")" = 800x600 ] || fail "$name is not 800 x 600"
done
# Prints the rows (picture y) of the WxH+X+Y area of the background that hold more than one colour.
mixed_rows() {
  convert "$WORK/Config_BG.TIc.png" -crop "$1" +repage -depth 8 txt:- | tail -n +2 |
    awk -v top="${1##*+}" '{split($1, p, /[,:]/); if (!((p[2], $3) in seen)) {seen[p[2], $3] = 1; n[p[2]]++}}
      END {for (y in n) if (n[y] > 1) printf "%d ", y + top}'
}
for area in 440x24+254+163 440x24+254+195 440x24+254+227 360x40+284+255; do
  rows=$(mixed_rows "$area")
  [ -z "$rows" ] || fail "the configuration background is not plain under the controls in $area, rows $rows"
done
[ -n "$(mixed_rows 150x24+96+163)" ] || fail "the configuration background has no label left of the music slider"
sheet="$WORK/config_parts2.TIM.png"  # what `at` reads
brightness() { tr -dc '0-9,' <<<"$1" | awk -F, '{print $1 + $2 + $3}'; }
# A button's name and its normal picture's x, y, width and height.
while read -r button x y w h; do
  states=()
  for state in 0 1 2; do states+=("$(at $((x + 3)) $((y + h * state + h / 2)))"); done
  [ "$(printf '%s\n' "${states[@]}" | sort -u | wc -l)" = 3 ] || fail "$button has states alike: ${states[*]}"
  [[ " ${states[*]} " != *" $green "* ]] || fail "$button has a green state: ${states[*]}"
  [ "$(brightness "${states[2]}")" -gt "$(brightness "${states[1]}")" ] &&
    [ "$(brightness "${states[1]}")" -gt "$(brightness "${states[0]}")" ] ||
    fail "$button is not brighter hovered and brightest pressed: ${states[*]}"
done <<'PARTS'
character-0 0 0 60 20
character-11 660 0 60 20
window 0 60 88 24
off 432 60 40 24
defaults 472 60 120 32
ok 592 60 120 32
back 0 157 248 64
PARTS
for point in "208 140" "428 144"; do
  [ "$(at $point)" != "$green" ] || fail "config_parts2.TIM has no track or knob at ($point)"
done
for point in "208 133" "416 132" "760 300" "400 500"; do
  [ "$(at $point)" = "$green" ] || fail "config_parts2.TIM is not the key colour at ($point)"
done

# The CG gallery and the event replay list: two 800 x 600 backgrounds that differ and the
# button sheet they share with the gift box, 800 x 890 on the green key (taller than the
# screen). Each tab (160 x 40; states at y 0, 40, 80 for tabs 0..4 and 120, 160, 200 for 5..9),
# the back button (248 x 64 at x 0), the two switches (264 x 63 at x 248 and 512; states from
# y 632), the list rows (288 x 22 at x 0, y 824 + 22 j) and the gift box's voice rows (200 x 24
# at y 240 + 24 r, states at x 0, 200, 400) have three different states, the gift box's extra
# episode and save buttons (137 x 27 at x 600, states from y 241 and 348) four, none green; the
# row without an event is drawn at (288, 824); the row the two gift buttons share (348) and the
# rest of the sheet stay on the key.
for name in CGmode_BG.TIc ivent_BG.TIc gift_button.TIM; do
  "$LUME_BIN/lume-tool" img decode "$WORK/game/sys/$name" "$WORK/$name.png" || fail "$name does not decode"
done
for name in CGmode_BG.TIc ivent_BG.TIc; do
  [ "$(identify -format %wx%h "$WORK/$name.png")" = 800x600 ] || fail "$name is not 800 x 600"
done
cmp -s "$WORK/CGmode_BG.TIc.png" "$WORK/ivent_BG.TIc.png" && fail "the gallery and replay backgrounds are alike"
sheet="$WORK/gift_button.TIM.png"
[ "$(identify -format %wx%h "$sheet")" = 800x890 ] || fail "gift_button.TIM is not 800 x 890"
# A part's name, the x and y of its normal picture's left middle, how far right and how far
# down its states are, and how many it has.
while read -r part x y right down count; do
  states=()
  for state in $(seq 0 $((count - 1))); do states+=("$(at $((x + right * state)) $((y + down * state)))"); done
  [ "$(printf '%s\n' "${states[@]}" | sort -u | wc -l)" = "$count" ] || fail "$part has states alike: ${states[*]}"
  [[ " ${states[*]} " != *" $green "* ]] || fail "$part has a green state: ${states[*]}"
done <<'PARTS'
tab-0 8 20 0 40 3
tab-4 648 20 0 40 3
tab-5 8 140 0 40 3
tab-9 648 140 0 40 3
back 8 664 0 64 3
to-gallery 256 663 0 63 3
to-replay 520 663 0 63 3
row 60 829 0 22 3
voice-row-0 5 252 200 0 3
voice-row-11 5 516 200 0 3
extra-episode 606 254 0 27 4
save-voice 606 361 0 27 4
PARTS
[ "$(at 348 829)" != "$green" ] || fail "the row without an event is missing at (288, 824)"
for point in "790 700" "600 860" "760 300" "700 500" "300 580" "668 348" "668 240"; do
  [ "$(at $point)" = "$green" ] || fail "gift_button.TIM is not the key colour at ($point)"
done

# The gift box: its 800 x 600 background, and the ten portraits (160 x 320, character c at
# (160 (c mod 5), 320 (c div 5)) of an 800 x 640 sheet on the green key), each a different
# figure whose face is drawn where the key is around it.
"$LUME_BIN/lume-tool" img decode "$WORK/game/sys/giftbox_BG.TIc" "$WORK/giftbox.png" ||
  fail "giftbox_BG.TIc does not decode"
[ "$(identify -format %wx%h "$WORK/giftbox.png")" = 800x600 ] || fail "giftbox_BG.TIc is not 800 x 600"
"$LUME_BIN/lume-tool" img decode "$WORK/game/sys/gift_character_flame.TIM" "$WORK/portraits.png" ||
  fail "gift_character_flame.TIM does not decode"
[ "$(identify -format %wx%h "$WORK/portraits.png")" = 800x640 ] || fail "gift_character_flame.TIM is not 800 x 640"
sheet="$WORK/portraits.png"
for c in 0 1 2 3 4 5 6 7 8 9; do
  x=$((160 * (c % 5))) y=$((320 * (c / 5)))
  [ "$(at $((x + 80)) $((y + 100)))" != "$green" ] || fail "portrait $c has no face"
  [ "$(at $((x + 2)) $((y + 2)))" = "$green" ] || fail "portrait $c does not stand on the key"
  convert "$sheet" -crop "160x320+$x+$y" +repage rgb:- | md5sum
done >"$WORK/portraits.md5"
[ "$(sort -u "$WORK/portraits.md5" | wc -l)" = 10 ] || fail "some portraits are alike"

# The gift box's voice file names, for each of the ten characters, twelve files below
# gift\FOLDER that exist, each a WAVE of 22050 Hz mono 16-bit under 1.5 s; no other file is there.
python3 - "$WORK/game" <<'PY' || fail "the gift box's voices do not match gift_voices.txt"
import os, sys, wave
game = sys.argv[1]
rows = [line.split("|") for line in open(os.path.join(game, "gift_voices.txt"), encoding="utf-8")
        if line.strip() and not line.strip().startswith("#")]
named, problems = set(), []
if len(rows) != 10: problems.append(f"{len(rows)} characters")
for fields in rows:
    folder, files = fields[0].strip(), [f.strip() for f in fields[1:]]
    if len(files) != 12: problems.append(f"{folder} has {len(files)} voices")
    for name in files:
        path = os.path.join(game, "gift", folder, name)
        named.add(os.path.normpath(path))
        if not os.path.isfile(path):
            problems.append(f"no gift/{folder}/{name}")
            continue
        with wave.open(path) as w:
            if (w.getframerate(), w.getnchannels(), w.getsampwidth()) != (22050, 1, 2):
                problems.append(f"gift/{folder}/{name} is not 22050 Hz mono 16-bit")
            elif not 0 < w.getnframes() <= 1.5 * 22050:
                problems.append(f"gift/{folder}/{name} lasts {w.getnframes() / 22050:.2f} s")
present = {os.path.normpath(os.path.join(root, f)) for root, _, fs in os.walk(os.path.join(game, "gift")) for f in fs}
problems += [f"{os.path.relpath(p, game)} is not named" for p in sorted(present - named)]
if problems: sys.exit("; ".join(problems))
PY

# The gallery's placeholder (120 x 90, the key in its corners) and the event pictures: each
# 800 x 600 but Ren's study (800 x 700), the variants a and c of Mina's morning (no b or d) and
# a of the lake at evening, all different from their base; every picture's thumbnails are
# 120 x 90, the monochrome one grey.
"$LUME_BIN/lume-tool" img decode "$WORK/game/thumbs/nodate.tim" "$WORK/nodate.png" || fail "nodate.tim does not decode"
[ "$(identify -format %wx%h "$WORK/nodate.png")" = 120x90 ] || fail "nodate.tim is not 120 x 90"
[ "$(identify -format '%[pixel:p{0,0}]' "$WORK/nodate.png")" = "$green" ] || fail "nodate.tim has no key corner"
[ "$(identify -format '%[pixel:p{60,45}]' "$WORK/nodate.png")" != "$green" ] || fail "nodate.tim is empty"
for file in mina_morning:800x600 mina_morninga:800x600 mina_morningc:800x600 ren_study:800x700 \
  lake_evening:800x600 lake_eveninga:800x600 rain_window:800x600; do
  name=${file%%:*}
  "$LUME_BIN/lume-tool" img decode "$WORK/game/cg/$name.tic" "$WORK/$name.png" || fail "cg\\$name.tic does not decode"
  [ "$(identify -format %wx%h "$WORK/$name.png")" = "${file#*:}" ] || fail "cg\\$name.tic is not ${file#*:}"
done
for variant in mina_morninga mina_morningc lake_eveninga; do
  cmp -s "$WORK/$variant.png" "$WORK/${variant%?}.png" && fail "cg\\$variant.tic is its base picture"
done
for missing in mina_morningb mina_morningd ren_studya lake_eveningb rain_windowa; do
  [ ! -e "$WORK/game/cg/$missing.tic" ] || fail "cg\\$missing.tic should not exist"
done
for stem in mina_morning ren_study lake_evening rain_window; do
  "$LUME_BIN/lume-tool" img decode "$WORK/game/thumbs/color/$stem-2.tic" "$WORK/$stem-colour.png" &&
    "$LUME_BIN/lume-tool" img decode "$WORK/game/thumbs/mono/$stem-1.tic" "$WORK/$stem-mono.png" ||
    fail "the thumbnails of $stem do not decode"
  [ "$(identify -format '%wx%h %[type]' "$WORK/$stem-colour.png")" = "120x90 TrueColor" ] ||
    fail "the colour thumbnail of $stem is not 120 x 90 in colour"
  [ "$(identify -format '%wx%h %[type]' "$WORK/$stem-mono.png")" = "120x90 Grayscale" ] ||
    fail "the monochrome thumbnail of $stem is not 120 x 90 and grey"
done

# Without the labels' font the sample is refused, naming the package to install.
echo '<fontconfig></fontconfig>' >"$WORK/no-fonts.conf"
FONTCONFIG_FILE="$WORK/no-fonts.conf" "$LUME_BIN/lume-tool" sample "$WORK/fontless" 2>"$WORK/fontless.err" \
  && fail "lume-tool sample succeeded without a font"
grep -q fonts-ipafont-gothic "$WORK/fontless.err" || fail "no font package named: $(cat "$WORK/fontless.err")"
