# Every path of the sample's story, headless: each item of the choice, each open place of both
# maps and each result of the slot machine, each run to its ending with the switches, pictures and
# global flags its path sets, and no box (the paths and checks are in story_paths.py).
source "$(dirname "$0")/lib.sh"
build_sample
# The game package runs in place of the title script, so a run starts with the story.
for extension in sd sw lb lbn swn; do cp "$WORK/game/game/game.$extension" "$WORK/game/title/title.$extension"; done
mkdir -p "$WORK/runs"
python3 "$(dirname "$0")/story_paths.py" "$LUME_BIN/lume" "$WORK/game" "$WORK/runs" || fail "a path of the story went wrong"
echo "story paths: ok"
