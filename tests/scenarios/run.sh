#!/usr/bin/env bash
# Runs one scenario program: its package was assembled at build time into FOLDER/title/title,
# so it runs as the title script (GameMode 4). The program's comments say how long to run and
# what to expect:
#   ;@ticks N          run N ticks (default 60)
#   ;@seed N           seed GameRandom (default 1)
#   ;@event LINE       a line of the events file (design §3)
#   ;@state EXPR       a Python expression over the --state object `s` that must hold
#   ;@trace EXPR       a Python expression over the list `t` of --trace events that must hold
#   ;@debug            run in debug mode: the folder gets the debug marker
set -euo pipefail
source_file=$1
folder=$2
: "${LUME_BIN:?LUME_BIN names the folder of the built programs}"
name=$(basename "$source_file" .txt)

# Every run starts from the files of a first start: what an earlier run wrote (the read flags,
# the slot table, the unlock tables of the game stem) is gone.
rm -rf "$folder/game" "$folder/data" "$folder/デバッグ"
mkdir -p "$folder/game" "$folder/data/sys"
if grep -qE '^;@debug' "$source_file"; then
  mkdir -p "$folder/デバッグ"
  : > "$folder/デバッグ/deb_str.bin"
fi
printf 'game\\game' > "$folder/sin.dat"
{ grep -E '^;@event ' "$source_file" || true; } | sed 's/^;@event //' > "$folder/events.txt"
directive() { { grep -E "^;@$1 " "$source_file" || true; } | awk '{print $2}' | tail -1; }
ticks=$(directive ticks)
seed=$(directive seed)
rm -f "$folder/state.json" "$folder/trace.jsonl"
"$LUME_BIN/lume" --headless --ticks "${ticks:-60}" --seed "${seed:-1}" --events "$folder/events.txt" \
  --state "$folder/state.json" --trace "$folder/trace.jsonl" "$folder"

python3 - "$source_file" "$folder/state.json" "$folder/trace.jsonl" "$name" <<'PY'
import json, sys
source, state_file, trace_file, name = sys.argv[1:5]
s = json.load(open(state_file))
t = [json.loads(line) for line in open(trace_file) if line.strip()]
failed = 0
for number, line in enumerate(open(source, encoding="utf-8"), 1):
    for kind in ("state", "trace"):
        prefix = ";@" + kind + " "
        if line.startswith(prefix):
            expression = line[len(prefix):].strip()
            if not eval(expression):
                print(f"FAIL ({name}): {source}:{number}: {expression}", file=sys.stderr)
                failed += 1
if failed:
    print("switches:", s["switches"][:32], "GameMode:", s["GameMode"], "WaitState:", s["WaitState"], "ip:", s["ip"], file=sys.stderr)
    print("trace:", json.dumps(t, ensure_ascii=False)[:2000], file=sys.stderr)
    sys.exit(1)
PY
