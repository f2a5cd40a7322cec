#!/usr/bin/env bash
# lume-tool tables: the sample's tables text built with the labels of its game package (from its
# scenario text) and printed back with the labels of the assembled package, unchanged; usage
# errors exit 2; bad text, a package or file that cannot be read and files of a wrong size exit 1
# naming the file (the text's errors with their line and column).
source "$(dirname "$0")/lib.sh"
tool="$LUME_BIN/lume-tool"
cd "$WORK"

"$tool" tables build "$LUME_SOURCE/sample/tables.txt" -o tables --package "$LUME_SOURCE/sample/game.txt" ||
  fail "building the sample's tables exited with $?"
[ "$(stat -c %s tables.ev) $(stat -c %s tables.cg)" = "1126410 1126400" ] || fail "the tables have the wrong sizes"
"$tool" asm "$LUME_SOURCE/sample/game.txt" -o game || fail "the sample game does not assemble"
"$tool" tables print tables --package game >printed.txt || fail "printing the tables exited with $?"
diff "$LUME_SOURCE/sample/tables.txt" printed.txt >&2 || fail "the printed tables differ from their text"

for args in "tables" "tables build x.txt" "tables build x.txt -o a -o b" "tables print a -o b" "tables frob a" \
  "tables print a b"; do
  # shellcheck disable=SC2086
  expect_exit 2 $args
done

# Prints the tool's standard error for the arguments, failing unless it exits 1.
fails_with() {
  set +e
  "$tool" "$@" 2>err.txt >/dev/null
  local got=$?
  set -e
  [ "$got" = 1 ] || fail "lume-tool $* exited with $got, not 1"
  cat err.txt
}
printf 'event 0, 0, "朝", start\nevent 0, 1, "昼", 5\n' >bad.txt
errors=$(fails_with tables build bad.txt -o out --package game)
[ "$errors" = "bad.txt:2:7: event 0 is described twice" ] || fail "bad text reported as: $errors"
[ ! -e out.ev ] || fail "bad text made files"
[[ "$(fails_with tables build bad.txt -o out --package nowhere)" == *"nowhere.lb: cannot read the label table" ]] ||
  fail "a missing package is not named"
[[ "$(fails_with tables build missing.txt -o out)" == *"missing.txt: cannot read" ]] || fail "a missing text is not named"
head -c 1000 tables.ev >short.ev
cp tables.cg short.cg
[[ "$(fails_with tables print short)" == *"short.ev: 1000 bytes: the file holds 1126410" ]] || fail "a short file is not refused"
echo "tables tool: ok"
