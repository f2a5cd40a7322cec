#!/usr/bin/env bash
# lume-tool save: a save game, f.dat and hd.dat printed as JSON. The files are built byte by
# byte at the offsets of their documented layouts (so the tool's reading is checked against the
# layout, not against itself); the runtime's own fresh f.dat and hd.dat are read too; switches go
# by the names of a package or its scenario text; files of a wrong size, missing files and wrong
# name sources fail naming the file.
source "$(dirname "$0")/lib.sh"
tool="$LUME_BIN/lume-tool"

# Prints lume-tool save's JSON for the arguments, failing the test when it does not exit 0.
save_json() {
  "$tool" save "$@" > "$WORK/out.json" || fail "lume-tool save $* exited with $?"
  cat "$WORK/out.json"
}

# Runs a Python check over the JSON on stdin (bound to `s`); the check's output names the fault.
check() {
  python3 -c 'import json, sys
s = json.load(sys.stdin)
exec(sys.argv[1])' "$1" || fail "$2"
}

python3 - "$WORK" <<'EOF'
import os, struct, sys
work = sys.argv[1]
sj = lambda text: text.encode("cp932")

def put(image, at, data):
    image[at:at + len(data)] = data

def ints(*values):
    return struct.pack("<%di" % len(values), *values)

# The save game. S is the start of the saved state after the canvases and switches.
game = bytearray(3036668)
S = 2882260
put(game, 9 * 4, ints(2))                              # current cell of slot 9
put(game, 208 + 5000, b"\x40")                         # one bright byte in the composed scene
put(game, 2880208, ints(3))                            # switch 0, the day
put(game, 2880208 + 7 * 4, ints(-5))
put(game, 2880208 + 300 * 4, ints(42))
put(game, 2882256, ints(77))                           # return offset
put(game, S, ints(*range(1, 19)))                      # colour settings
put(game, S + 72 + 2 * 260, sj("chara\\花子.tic"))      # layer 2's picture
put(game, S + 3452, ints(17))                          # buttons in use
put(game, S + 4992, ints(1, 1, 1))                     # skip, auto, gauge
H = S + 5004                                           # the history
put(game, H, ints(1, 2, 0))                            # cursor, count, full
entry = lambda i: H + 12 + i * 224
put(game, entry(0), sj("花子"))
put(game, entry(0) + 32, sj("こんにちは。"))
put(game, entry(0) + 96, b'say "hi" \\ \x01 tab\there')
put(game, entry(1) + 32, b"A" * 64)                    # a full line: no terminating zero
put(game, entry(1) + 96, b"B")
put(game, entry(1) + 160, b"lone lead \x81")           # cut off inside a character
put(game, H + 44812, ints(2, -1))                      # speakers
put(game, H + 45612, b"voice\\v001.voi")
put(game, S + 63416, ints(1234))                       # restart offset
put(game, S + 63420 + (9 * 32 + 1) * 44, ints(1))      # cell 1 of slot 9 defined
put(game, S + 136636 + 9 * 280, ints(1, 1, 0, 2))      # slot 9 running lip-sync, two frames
put(game, S + 136636 + 9 * 280 + 144, ints(-1))
put(game, S + 151196, ints(1, 0, 0, 1, 0, 0))          # channel modes
put(game, S + 151220, ints(1, 0, 0, 1, 0, 0))          # was playing
put(game, S + 151244, b"bgm\\theme.ogg")
put(game, S + 151244 + 3 * 260, b"se\\rain.wav")
put(game, S + 152804, ints(2))                         # remembered speaker
put(game, S + 152808, ints(0, 1, 0, 0))                # effect replay modes
put(game, S + 152824, ints(10, 20, 30))                # fill colour: blue, green, red
put(game, S + 153356, sj("　花子"))
put(game, 3035680 + 2 * 76, ints(3, 1))                # layer 2's sprite shown at depth 1
put(game, 3035680 + 2 * 76 + 36, ints(100, 50))
open(os.path.join(work, "game.dat"), "wb").write(game)

# A history whose count and cursor are out of range, and a file of random bytes.
bad = bytearray(game)
put(bad, H, ints(-7, 100000, 1))
open(os.path.join(work, "bad_count.dat"), "wb").write(bad)
open(os.path.join(work, "random.dat"), "wb").write(os.urandom(3036668))

# f.dat: slots 0, 42 (day 0 is a used slot) and 99; slot 42's comment fills its field.
slots = bytearray()
for slot in range(100):
    record = bytearray(ints(-1, 0, 999) + bytes(72))
    if slot == 0: put(record, 0, ints(1)); put(record, 12, sj("一日目 朝")); put(record, 44, sj("テスト"))
    if slot == 42: put(record, 0, ints(0)); put(record, 12, b"morning"); put(record, 44, b"C" * 40)
    if slot == 99: put(record, 0, ints(5)); put(record, 12, b"x" * 32)
    slots += record
open(os.path.join(work, "f.dat"), "wb").write(slots)

# hd.dat: any byte but 0 is a read message.
flags = bytearray(40000)
for number in (0, 1, 2, 10, 39999): flags[number] = 1
flags[500] = 2
open(os.path.join(work, "hd.dat"), "wb").write(flags)

open(os.path.join(work, "short.dat"), "wb").write(bytes(3036667))
EOF

save_json "$WORK/game.dat" | check '
assert s["kind"] == "save game", s["kind"]
assert s["switches"] == {"0": 3, "7": -5, "300": 42}, s["switches"]
assert (s["returnOffset"], s["restartOffset"]) == (77, 1234)
assert (s["skipMode"], s["autoMode"], s["gaugeVisible"], s["buttons"]) == (1, 1, 1, 17)
assert (s["rememberedSpeaker"], s["speakerName"]) == (2, "　花子")
h = s["history"]
assert (h["count"], h["cursor"], h["full"]) == (2, 1, 0), h
assert h["entries"][0] == {"speaker": 2, "name": "花子", "voice": "voice\\v001.voi",
                           "lines": ["こんにちは。", "say \"hi\" \\ \x01 tab\there", ""]}, h["entries"][0]
assert h["entries"][1]["lines"] == ["A" * 64, "B", "lone lead \ufffd"], h["entries"][1]
assert h["entries"][1]["speaker"] == -1
c = s["channels"]
assert [(x["name"], x["mode"], x["wasPlaying"]) for x in c] == [("bgm\\theme.ogg", 1, 1), ("", 0, 0), ("", 0, 0),
    ("se\\rain.wav", 1, 1), ("", 0, 0), ("", 0, 0)], c
assert s["effectReplayModes"] == [0, 1, 0, 0]
assert s["layers"] == [{"layer": 2, "file": "chara\\花子.tic", "spriteState": 3, "depth": 1, "x": 100, "y": 50}], s["layers"]
assert s["cellSlots"] == [{"slot": 9, "layer": 2, "active": 1, "mode": 1, "cells": 1, "frames": 2, "nextFrame": 0,
                           "restCell": -1, "currentCell": 2}], s["cellSlots"]
assert s["fillColour"] == {"red": 30, "green": 20, "blue": 10}
assert s["colourSettings"] == list(range(1, 19))
assert s["canvases"]["scene"] == {"width": 800, "height": 600, "black": False}, s["canvases"]
assert s["canvases"]["stage"]["black"] is True
' "the save game is not printed as written"

save_json "$WORK/bad_count.dat" | check '
h = s["history"]
assert (h["count"], h["cursor"], len(h["entries"])) == (100000, -7, 200), (h["count"], h["cursor"], len(h["entries"]))
' "a history count out of range is not held to the table"
save_json "$WORK/random.dat" | check 'assert s["kind"] == "save game"' "random bytes do not print as JSON"

save_json "$WORK/f.dat" | check '
assert s["slots"] == [
    {"slot": 0, "day": 1, "label": "一日目 朝", "comment": "テスト"},
    {"slot": 42, "day": 0, "label": "morning", "comment": "C" * 40},
    {"slot": 99, "day": 5, "label": "x" * 32, "comment": ""}], s["slots"]
' "f.dat is not printed as written"
save_json "$WORK/hd.dat" | check '
assert (s["read"], s["readRanges"]) == (6, [[0, 2], [10, 10], [500, 500], [39999, 39999]]), s
' "hd.dat is not counted as written"

# Switch names: from scenario text, from its package and from the package's .swn, all alike.
# A named switch is printed whatever its value; the unnamed ones only when they are not 0.
cat > "$WORK/names.txt" <<'EOF'
switch 0 day = 1
switch 7 残高
switch 9 unused
  End
EOF
"$tool" asm "$WORK/names.txt" -o "$WORK/names" || fail "the names package does not assemble"
for source in "$WORK/names.txt" "$WORK/names" "$WORK/names.swn"; do
  save_json "$WORK/game.dat" "$source" | check '
assert s["switches"] == {"day": 3, "残高": -5, "unused": 0, "300": 42}, s["switches"]
' "switches not named by $source"
done

# Failures: exit 1 with the file named on stderr.
expect_failure() {
  local name=$1
  shift
  set +e
  "$tool" save "$@" >/dev/null 2>"$WORK/err.txt"
  local got=$?
  set -e
  [ "$got" = 1 ] || fail "lume-tool save $* exited with $got, not 1"
  grep -qF "$name" "$WORK/err.txt" || fail "lume-tool save $* does not name $name: $(cat "$WORK/err.txt")"
}
expect_failure short.dat "$WORK/short.dat"
expect_failure none.dat "$WORK/none.dat"
expect_failure "$WORK" "$WORK"
printf 'switch 0 day\n  NoSuchInstruction 1\n' > "$WORK/broken.txt"
expect_failure broken.txt "$WORK/game.dat" "$WORK/broken.txt"
expect_failure nowhere.swn "$WORK/game.dat" "$WORK/nowhere"
expect_exit 2 save
expect_exit 2 save "$WORK/game.dat" "$WORK/names" extra

# The runtime's own files of a first start: every slot empty, no message read.
build_sample
run_headless --ticks 30 --seed 1 >/dev/null || fail "the sample run exited with $?"
save_json "$WORK/game/data/sys/f.dat" | check 'assert s["slots"] == [], s' "a fresh f.dat has used slots"
save_json "$WORK/game/data/sys/hd.dat" | check 'assert s["read"] == 0, s' "a fresh hd.dat has read messages"
echo "save tool: ok"
