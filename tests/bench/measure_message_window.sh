#!/usr/bin/env bash
# CPU of the real window under Xvfb while a page of text is revealed and while the complete page
# waits for a click: the sample game with a title script that composes the title picture as the
# scene and shows three lines of 30 characters at text speed 1 (one character every 3 ticks,
# about 9 s for the page).
# Usage: tests/bench/measure_message_window.sh [BUILD_DIR]   (prints one line per figure)
source "$(dirname "$0")/window_bench_lib.sh" "${1:-build}"
cat >"$work/page.txt" <<'EOF'
  LoadLayer 0, "sys\\main.tic"
  LayerBlit 0, 0, 0, 0, 0, 800, 600
  ShowScene
  Message 1, "ミナ", "湖のほとりの家に来て、三日目の朝。窓の外では、霧", "がゆっくりと晴れていく。台所からは、焼きたての", "パンの匂い。ミナは、もう身支度を済ませていた。"
  MessageEnd
  End
EOF
"$bin/lume-tool" asm "$work/page.txt" -o "$work/game/title/title"
# Text speed 1 in the player's configuration (34 little-endian words).
python3 -c 'import struct,sys; open(sys.argv[1], "wb").write(struct.pack("<34i", 1, *([0] * 33)))' \
  "$work/game/data/sys/sys.dat"

start_lume
sleep 1
a=$(cpu)
sleep 7
b=$(cpu)
echo "while the page is revealed (7 s): $(share "$a" "$b" 7)"
sleep 4
c=$(cpu)
sleep 15
d=$(cpu)
echo "while the complete page waits (15 s): $(share "$c" "$d" 15)"
stop_lume
