# A folder without the title package holds no game: it is refused with one line on standard
# error and exit code 1 before a window opens or a file is written, whether it is named on the
# command line or is the folder of a bare executable. A game's missing package file is named in
# a box instead of playing a blank game.
source "$(dirname "$0")/lib.sh"

# Runs lume with the arguments; expects exit 1, the line "lume: FOLDER holds no game (...)" and
# FOLDER left as it was.
expect_no_game() {
  local folder=$1 program=$2
  shift 2
  local before after output code
  before=$(cd "$folder" && find . | sort)
  set +e
  output=$(SDL_VIDEODRIVER=dummy "$program" "$@" 2>&1)
  code=$?
  set -e
  [ "$code" = 1 ] || fail "$program $* exited with $code, not 1: $output"
  grep -qxF "lume: $folder holds no game (title\\title.sd is missing)" <<<"$output" || fail "$program $* said: $output"
  after=$(cd "$folder" && find . | sort)
  [ "$before" = "$after" ] || fail "$program $* changed $folder: $after"
}

mkdir -p "$WORK/empty"
expect_no_game "$WORK/empty" "$LUME_BIN/lume" --headless --ticks 5 "$WORK/empty"
expect_no_game "$WORK/empty" "$LUME_BIN/lume" "$WORK/empty"

mkdir -p "$WORK/bare"
cp "$LUME_BIN/lume" "$WORK/bare/lume"
expect_no_game "$WORK/bare/" "$WORK/bare/lume"

build_sample
rm "$WORK/game/title/title.sd"
expect_no_game "$WORK/game" "$LUME_BIN/lume" --headless --ticks 5 "$WORK/game"

rm -rf "$WORK/game"
build_sample
rm "$WORK/game/title/title.lb"
run_headless --ticks 5 --trace "$WORK/trace.jsonl" >/dev/null 2>&1 || fail "the game with a missing title.lb did not run"
grep -qF 'title.lb","caption":"FILE LOAD ERROR"' "$WORK/trace.jsonl" || fail "no box names title.lb: $(cat "$WORK/trace.jsonl")"
[ ! -e "$WORK/game/title/title.lb" ] || fail "title.lb was made"
echo "ok"
