# The sample game's characters live, headless, on Mina's voiced first page after New game: while
# her voice plays her mouth shows the closed, half-open and open cells of her picture, and once it
# ended it rests on the closed one; on the page waiting for a click her eyes blink through the
# half-closed and closed cells, and Ren's blink too, at other ticks than hers. The sprites show
# only the figures: the cells beside them in their pictures stay off the screen.
#
# Ticks are found from the trace: the title menu's start, then the voice's.
source "$(dirname "$0")/lib.sh"
command -v convert >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample

T=$(title_menu_tick)
echo "$((T + 2)) click 160 261" >"$WORK/events.txt"   # New game

# Runs the game to tick N with the events, writing the state to FILE, then the other options.
run_to() {
  local ticks=$1 state=$2
  shift 2
  run_headless --seed 1 --ticks "$ticks" --events "$WORK/events.txt" --state "$state" "$@" ||
    fail "the run to tick $ticks exited with $?"
}
run_to $((T + 200)) "$WORK/voice.json" --trace "$WORK/game.jsonl"
V=$(python3 -c 'import json,sys
for e in map(json.loads, open(sys.argv[1])):
    if e["kind"] == "channel" and e["op"] == "play" and e["file"] == "voice\\c00_001.voi": print(e["tick"]); break' \
  "$WORK/game.jsonl")
[ -n "$V" ] || fail "Mina's voice never played: $(trace_kind "$WORK/game.jsonl" channel)"

# Prints a digest of the pixels of the area WxH+X+Y of a picture.
area() { convert "$1" -crop "$2" +repage rgb:- | md5sum | cut -d' ' -f1; }
# The cells, from the character pictures: eyes 60 x 24 and mouths 32 x 18, one below the other.
for picture in chara/mina chara/ren bg/room; do
  "$LUME_BIN/lume-tool" img decode "$WORK/game/$picture.TIM" "$WORK/${picture#*/}.png" ||
    fail "$picture.TIM does not decode"
done
EYES_OPEN=$(area "$WORK/mina.png" 60x24+256+8)
EYES_HALF=$(area "$WORK/mina.png" 60x24+256+32)
EYES_CLOSED=$(area "$WORK/mina.png" 60x24+256+56)
REN_EYES_OPEN=$(area "$WORK/ren.png" 60x24+256+8)
MOUTH_CLOSED=$(area "$WORK/mina.png" 32x18+256+96)
MOUTH_HALF=$(area "$WORK/mina.png" 32x18+256+114)
MOUTH_OPEN=$(area "$WORK/mina.png" 32x18+256+132)
# On the screen: Mina's sprite stands at (120, 160), Ren's at (440, 160).
MINA_EYES=60x24+210+258
MINA_MOUTH=32x18+224+284
REN_EYES=60x24+530+258

# Twelve ticks of speaking, one lip-sync round; the voice still plays after them.
shots=()
for t in $(seq $((V + 4)) $((V + 15))); do shots+=(--shot "$t:$WORK/speak$t.png"); done
run_to $((V + 16)) "$WORK/speaking.json" "${shots[@]}"
[ "$(json_value "$WORK/speaking.json" 's["channels"][1]["playing"]')" = 1 ] ||
  fail "the voice ended before tick $((V + 16)); the speaking ticks are not all within it"
seen=$(for t in $(seq $((V + 4)) $((V + 15))); do area "$WORK/speak$t.png" "$MINA_MOUTH"; done | sort -u)
want=$(printf '%s\n' "$MOUTH_CLOSED" "$MOUTH_HALF" "$MOUTH_OPEN" | sort -u)
[ "$seen" = "$want" ] || fail "while her voice plays Mina's mouth is not each of her mouth cells in turn"

# A hundred ticks of the waiting page, every other tick (a blink shows the half-closed eyes for
# two ticks, the closed ones for three), then twelve ticks long after the voice ended.
shots=()
for t in $(seq $((V + 100)) 2 $((V + 200))) $(seq $((V + 288)) $((V + 299))); do
  shots+=(--shot "$t:$WORK/wait$t.png")
done
run_to $((V + 300)) "$WORK/waiting.json" "${shots[@]}"
[ "$(json_value "$WORK/waiting.json" '(s["WaitState"], s["history"]["count"], s["channels"][1]["playing"])')" = \
  "(1, 1, 0)" ] || fail "at tick $((V + 300)) the first page does not wait with the voice ended"
for t in $(seq $((V + 288)) $((V + 299))); do
  [ "$(area "$WORK/wait$t.png" "$MINA_MOUTH")" = "$MOUTH_CLOSED" ] ||
    fail "Mina's mouth does not rest closed after her voice (tick $t)"
done
# Right of Mina's figure, where her picture has its cells, the room shows.
[ "$(area "$WORK/wait$((V + 299)).png" 60x150+376+168)" = "$(area "$WORK/room.png" 60x150+376+168)" ] ||
  fail "Mina's sprite shows more of her picture than the figure"
mina_blinks=$(for t in $(seq $((V + 100)) 2 $((V + 200))); do
  [ "$(area "$WORK/wait$t.png" "$MINA_EYES")" = "$EYES_OPEN" ] || echo "$t"; done)
ren_blinks=$(for t in $(seq $((V + 100)) 2 $((V + 200))); do
  [ "$(area "$WORK/wait$t.png" "$REN_EYES")" = "$REN_EYES_OPEN" ] || echo "$t"; done)
seen=$(for t in $mina_blinks; do area "$WORK/wait$t.png" "$MINA_EYES"; done | sort -u)
want=$(printf '%s\n' "$EYES_HALF" "$EYES_CLOSED" | sort -u)
[ "$seen" = "$want" ] || fail "Mina's eyes do not blink through her eye cells (ticks ${mina_blinks:-none})"
[ -n "$ren_blinks" ] || fail "Ren's eyes do not blink"
grep -Fxq -f <(echo "$mina_blinks") <<<"$ren_blinks" && fail "Mina and Ren blink at the same ticks"
echo "sample cells: ok"
