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

# The game package run in place of the title script: the first morning, read by clicking every
# fourth tick on a spot that lies on the first choice and on the map's entrance, with the scene's
# transitions between the pages, then three days, the slot machine of the last evening (between
# those clicks, others on its stop-all button, which lies on nothing the morning offers), and
# back to the title.
for extension in sd sw lb lbn swn; do cp "$WORK/game/game/game.$extension" "$WORK/game/title/title.$extension"; done
for tick in $(seq 5 4 400); do
  echo "$tick click 200 180"
  echo "$((tick + 2)) click 705 562"
done > "$WORK/clicks.txt"
run_headless --ticks 500 --seed 1 --events "$WORK/clicks.txt" --trace "$WORK/game.jsonl" --state "$WORK/game.json"
python3 -c 'import json,sys
modes = [(e["from"], e["to"]) for e in map(json.loads, open(sys.argv[1])) if e["kind"] == "gamemode"]
sys.exit(0 if (4, 1) in modes and (2, 4) in modes and (4, 3) in modes else 1)' "$WORK/game.jsonl" ||
  fail "the game script did not play its slot machine and reach its end"
# The morning's five messages, the evening's and the three moons' read, and the entrance chosen
# on the map.
[ "$(json_value "$WORK/game.json" 's["ReadMessageFlagsSet"]')" = 7 ] || fail "not every message was read"
[ "$(json_value "$WORK/game.json" 's["switches"][31]')" = 0 ] || fail "the map's answer is not the entrance"
echo "sample scripts: ok"
