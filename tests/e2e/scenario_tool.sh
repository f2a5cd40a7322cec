#!/usr/bin/env bash
# lume-tool asm and dis: a package there and back, and the exit codes and messages of what they
# refuse.
source "$(dirname "$0")/lib.sh"
tool="$LUME_BIN/lume-tool"

printf 'label start\nSwSet 1, 2\nEnd\n' > "$WORK/ok.txt"
"$tool" asm "$WORK/ok.txt" -o "$WORK/ok" || fail "asm of a good text"
"$tool" dis "$WORK/ok" -o "$WORK/ok.dis.txt" || fail "dis of a good package"

expect_exit 2 asm "$WORK/ok.txt"
expect_exit 2 dis "$WORK/ok"
expect_exit 1 asm "$WORK/missing.txt" -o "$WORK/x"
expect_exit 1 dis "$WORK/missing" -o "$WORK/x.txt"
[ ! -e "$WORK/x.txt" ] || fail "dis of a missing stem wrote a text"

# A zero byte in a line is shown escaped, and the rest of the message follows it.
printf 'End\nFr\0b 1\n' > "$WORK/nul.txt"
set +e
message=$("$tool" asm "$WORK/nul.txt" -o "$WORK/nul" 2>&1)
code=$?
set -e
[ "$code" = 1 ] || fail "asm of a text with a zero byte exited with $code"
[ "$message" = "$WORK/nul.txt:2:1: unknown instruction 'Fr\\x00b'" ] || fail "message: $message"
echo "scenario tool: ok"
