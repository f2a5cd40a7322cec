#!/usr/bin/env bash
# The sample game's scripts: the title script ends into the title menu; the game script runs
# its days to the end and goes back to the title; both packages come back byte for byte
# through lume-tool dis and asm.
source "$(dirname "$0")/lib.sh"
build_sample

run_headless --ticks 60 --seed 1 --trace "$WORK/title.jsonl" --state "$WORK/title.json"
modes=$(python3 -c 'import json,sys
print([(e["from"], e["to"]) for e in map(json.loads, open(sys.argv[1])) if e["kind"] == "gamemode"][:2])' "$WORK/title.jsonl")
[ "$modes" = "[(3, 4), (4, 5)]" ] || fail "the title script should end into the title menu: $modes"
[ "$(json_value "$WORK/title.json" 's["switches"][1]')" = 1 ] || fail "the first start was not seen"

for stem in title/title game/game; do
  "$LUME_BIN/lume-tool" dis "$WORK/game/$stem" -o "$WORK/dis.txt" || fail "dis $stem"
  "$LUME_BIN/lume-tool" asm "$WORK/dis.txt" -o "$WORK/again" || fail "asm of the text of $stem"
  for extension in sd sw lb lbn swn; do
    cmp -s "$WORK/game/$stem.$extension" "$WORK/again.$extension" || fail "$stem.$extension differs after dis and asm"
  done
done

# The game package run in place of the title script, from its start to its end: the first
# morning, read by clicking every fourth tick on a spot that lies on the first choice and on the
# map's entrance, with the scene's transitions between the pages; then the three days and the slot
# machine of the last evening, and back to the title. Between those clicks, others decide the
# ending: on the machine's stop-all button (which lies on nothing the story offers), three moons
# and the lighthouse ending; on the three reels' buttons in turn, another result and the ending on
# the lake (the third reel's button lies on the lakeside of the second day's map).
for extension in sd sw lb lbn swn; do cp "$WORK/game/game/game.$extension" "$WORK/game/title/title.$extension"; done
cp -r "$WORK/game" "$WORK/fresh"
play_to_the_end() {
  local name=$1
  rm -rf "$WORK/game" && cp -r "$WORK/fresh" "$WORK/game"
  run_headless --ticks 600 --seed 1 --events "$WORK/$name.txt" --trace "$WORK/$name.jsonl" --state "$WORK/$name.json"
  python3 -c 'import json,sys
modes = [(e["from"], e["to"]) for e in map(json.loads, open(sys.argv[1])) if e["kind"] == "gamemode"]
sys.exit(0 if (4, 1) in modes and (2, 4) in modes and (4, 3) in modes else 1)' "$WORK/$name.jsonl" ||
    fail "$name: the game script did not play its slot machine and reach its end"
  [ -z "$(trace_kind "$WORK/$name.jsonl" messagebox)" ] || fail "$name: a box was shown: $(trace_kind "$WORK/$name.jsonl" messagebox)"
}
k=0
for tick in $(seq 5 4 560); do
  echo "$tick click 200 180" | tee -a "$WORK/lighthouse.txt" >>"$WORK/lake.txt"
  echo "$((tick + 2)) click 705 562" >>"$WORK/lighthouse.txt"
  echo "$((tick + 2)) click $((220 + 180 * (k % 3))) 413" >>"$WORK/lake.txt"
  k=$((k + 1))
done

play_to_the_end lighthouse
# Every page of the way read: the morning's five, the afternoon's, four of the second day, three
# of the third, the fair's and its three moons, and the ending's two; the ending's picture seen.
[ "$(json_value "$WORK/lighthouse.json" 's["ReadMessageFlagsSet"]')" = 17 ] || fail "not every message was read"
[ "$(json_value "$WORK/lighthouse.json" '4 in s["CgUnlocked"] and 5 not in s["CgUnlocked"]')" = True ] ||
  fail "the lighthouse ending's picture was not the one unlocked: $(json_value "$WORK/lighthouse.json" 's["CgUnlocked"]')"
grep -q '"file":"bgm\\\\bgm10.voi"' "$WORK/lighthouse.jsonl" || fail "the lighthouse ending's music did not play"

play_to_the_end lake
[ "$(json_value "$WORK/lake.json" '5 in s["CgUnlocked"] and 4 not in s["CgUnlocked"]')" = True ] ||
  fail "the lake ending's picture was not the one unlocked: $(json_value "$WORK/lake.json" 's["CgUnlocked"]')"
grep -q '"file":"bgm\\\\bgm14.voi"' "$WORK/lake.jsonl" || fail "the lake ending's music did not play"
echo "sample scripts: ok"
