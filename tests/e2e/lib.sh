# Shared helpers of the end-to-end tests (sourced).
set -euo pipefail
: "${LUME_BIN:?LUME_BIN names the folder of the built programs}"
: "${LUME_SOURCE:?LUME_SOURCE names the source tree}"
: "${LUME_WORK:=/tmp/lume-e2e}"

TEST_NAME=$(basename "$0" .sh)
WORK="$LUME_WORK/$TEST_NAME"
rm -rf "$WORK"
mkdir -p "$WORK"

fail() {
  echo "FAIL ($TEST_NAME): $*" >&2
  exit 1
}

# Builds the sample game into $WORK/game.
build_sample() {
  "$LUME_BIN/lume-tool" sample "$WORK/game" || fail "lume-tool sample failed"
}

# Runs lume headless with the given options on $WORK/game.
run_headless() {
  "$LUME_BIN/lume" --headless "$@" "$WORK/game"
}

# Prints the value of a Python expression over the JSON object in FILE (bound to `s`).
json_value() {
  python3 -c 'import json,sys; s=json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$1" "$2"
}

# Prints the trace lines of FILE that are of KIND, one JSON object a line.
trace_kind() {
  python3 -c 'import json,sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e["kind"] == sys.argv[2]: print(json.dumps(e, ensure_ascii=False))' "$1" "$2"
}
