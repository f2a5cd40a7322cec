#!/usr/bin/env bash
# The event replay, headless, as a player meets it in the sample game:
# - a new game registers the first morning where it starts (with the switches of that moment) and
#   unlocks Mina's picture after her greeting; the pop-up menu goes back to the title, and the
#   program's end writes the unlock tables, which lume-tool tables prints as sample/tables.txt
#   with those two records unlocked;
# - a second start reads them: the title's CG button opens the CG gallery, whose right switch
#   opens the replay list on Mina's tab, the first (the golden frame of the list); its row replays
#   the first morning, played to its end, which brings the list back as it was; nothing was
#   registered again.
# The second part goes through the CG gallery; where the gallery is not built yet (its GameMode
# goes straight back to the title) the test ends after the first part, reported skipped (77).
source "$(dirname "$0")/lib.sh"
command -v convert >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample
GAME="$WORK/game"
T=$(title_menu_tick)

modes() {
  python3 -c 'import json,sys
print(" ".join("%d>%d" % (e["from"], e["to"]) for e in map(json.loads, open(sys.argv[1])) if e["kind"] == "gamemode"))' "$1"
}
boxes() { trace_kind "$1" messagebox; }

# --- Playing: New game, the greeting and the next pages read, back to the title ---------------
EVENTS="$WORK/play.events"
{
  echo "$((T + 2)) click 160 261"
  for tick in $(seq $((T + 60)) 4 $((T + 140))); do echo "$tick click 400 300"; done
  echo "$((T + 150)) menu 40007"
  echo "$((T + 150)) down right"
  echo "$((T + 151)) up right"
} >"$EVENTS"
run_headless --seed 1 --ticks $((T + 200)) --events "$EVENTS" --trace "$WORK/play.jsonl" --state "$WORK/play.json" ||
  fail "the play run exited with $?"
[ -z "$(boxes "$WORK/play.jsonl")" ] || fail "playing showed a box: $(boxes "$WORK/play.jsonl")"
[[ "$(modes "$WORK/play.jsonl")" == *"6>14 14>0 0>3 3>4 4>5 5>6" ]] ||
  fail "New game, then back to the title menu, was wanted: $(modes "$WORK/play.jsonl")"
[ "$(json_value "$WORK/play.json" 's["EventsUnlocked"], s["CgUnlocked"]')" = "([0], [0])" ] ||
  fail "the first morning and Mina's picture should be unlocked: $(json_value "$WORK/play.json" 's["EventsUnlocked"], s["CgUnlocked"]')"

# The tables on disk, printed: the shipped text with the two records unlocked.
"$LUME_BIN/lume-tool" tables print "$GAME/game/game" --package "$GAME/game/game" >"$WORK/printed.txt" ||
  fail "lume-tool tables print exited with $?"
sed -e '/^event 0,/s/$/, unlocked/' -e '/^cg 0,/s/$/, unlocked/' "$LUME_SOURCE/sample/tables.txt" >"$WORK/wanted.txt"
diff "$WORK/wanted.txt" "$WORK/printed.txt" >&2 || fail "the unlock tables on disk are not the shipped ones with two records unlocked"
# The first morning's snapshot: the switches as the story starts (day 1, mood 5, the entrance
# open), the black fill colour, and the colours of the save game's copy (none saved yet: 0, so a
# snapshot is there); the day, not yet reached, has none.
python3 - "$GAME/game/game.ev" <<'PY' || fail "the first morning's snapshot is wrong"
import struct, sys
ev = open(sys.argv[1], "rb").read()
record = lambda n: ev[10 + 2200 * n:10 + 2200 * (n + 1)]
ints = lambda r, at, count: struct.unpack_from(f"<{count}i", r, at)
first, day = record(0), record(2)
switches = ints(first, 64, 512)
problems = []
if ints(first, 0, 1) != (1,): problems.append("not unlocked")
if (switches[0], switches[1], switches[32]) != (1, 5, 1): problems.append(f"switches {switches[:4]} {switches[32]}")
if ints(first, 2112, 3) != (0, 0, 0): problems.append(f"fill colour {ints(first, 2112, 3)}")
if ints(first, 2128, 1) != (0,): problems.append(f"colours {ints(first, 2128, 18)}")
if ints(day, 0, 1) != (0,) or ints(day, 2128, 1) != (-1,): problems.append("the day has a snapshot")
if problems: sys.exit("; ".join(problems))
PY
cp "$GAME/game/game.ev" "$WORK/played.ev"

# --- The replay list, through the CG gallery --------------------------------------------------
EVENTS="$WORK/replay.events"
echo "$((T + 2)) click 160 373" >"$EVENTS"
run_headless --seed 1 --ticks $((T + 10)) --events "$EVENTS" --trace "$WORK/gallery.jsonl" ||
  fail "the gallery run exited with $?"
if [[ " $(modes "$WORK/gallery.jsonl") " != *" 23>24 "* ]]; then
  echo "the CG gallery is not built: the replay list, reached through it, is not tested ($(modes "$WORK/gallery.jsonl"))"
  exit 77
fi

# The list (its right switch is the gallery's button 1), then its first row: the first morning,
# read and answered by clicks on a spot that lies on the first choice and on the map's entrance
# (the clicks land on no button of the list), until the list is back.
LIST=$((T + 12))
{
  echo "$((T + 10)) click 644 111"
  echo "$((LIST + 4)) click 200 196"
  for tick in $(seq $((LIST + 60)) 4 $((LIST + 360))); do echo "$tick click 200 180"; done
} >>"$EVENTS"
run_headless --seed 1 --ticks $((LIST + 400)) --events "$EVENTS" --trace "$WORK/replay.jsonl" \
  --state "$WORK/replay.json" --shot "$((LIST + 2)):$WORK/list.png" --shot "$((LIST + 400)):$WORK/list-after.png" ||
  fail "the replay run exited with $?"
[ -z "$(boxes "$WORK/replay.jsonl")" ] || fail "the replay showed a box: $(boxes "$WORK/replay.jsonl")"
[[ "$(modes "$WORK/replay.jsonl")" == *"24>25 25>26 26>27 27>25 25>26" ]] ||
  fail "the list, the replay and the list again were wanted: $(modes "$WORK/replay.jsonl")"
[ "$(json_value "$WORK/replay.json" 's["GameMode"]')" = 26 ] || fail "the replay did not end on the list"
# The list as the screen draws it (the golden of the unit test), and again after the replay.
differing() {
  { compare -metric AE -fuzz 12.5% "$1" "$2" null: 2>&1 || true; } | cut -d' ' -f1
}
[ "$(differing "$WORK/list.png" "$LUME_SOURCE/tests/golden/replay_list_first.png")" -le 8 ] ||
  fail "the replay list is not its golden frame ($WORK/list.png)"
[ "$(differing "$WORK/list.png" "$WORK/list-after.png")" = 0 ] || fail "the list did not come back as it was left"
# "EventSet" during the replay registered nothing.
cmp -s "$WORK/played.ev" "$GAME/game/game.ev" || fail "the replay changed the event table"
echo "event replay: ok"
