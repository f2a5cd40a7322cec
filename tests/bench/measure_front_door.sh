#!/usr/bin/env bash
# CPU of the real window under Xvfb at the front door: the title menu at rest (the pointer still,
# away from the buttons) and the first page of the story complete and waiting for a click (its
# voice over, the pointer still on the scene), reached with real clicks. Each state is waited for
# until the window shows what the headless program shows there.
# Usage: tests/bench/measure_front_door.sh [BUILD_DIR]   (prints one line per figure)
source "$(dirname "$0")/window_bench_lib.sh" "${1:-build}"

# The headless program's pictures of the two states: the title menu's tick from the trace.
T=$(title_menu_tick)
printf '1 move 600 100\n%s click 160 261\n' $((T + 4)) >"$work/reference.txt"
"$bin/lume" --headless --seed 1 --ticks $((T + 400)) --events "$work/reference.txt" \
  --shot "$((T + 2)):$work/title.png" --shot "$((T + 400)):$work/page.png" "$work/game"

start_lume
find_window

xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "$work/title.png" 240x328+40+237
sleep 1
a=$(cpu)
sleep 10
b=$(cpu)
echo "title menu at rest (10 s): $(share "$a" "$b" 10)"

xdotool mousemove $((X + 160)) $((Y + 261)) click 1
wait_for "$work/page.png" 750x132+25+460
sleep 1
c=$(cpu)
sleep 15
d=$(cpu)
echo "first page waiting at rest (15 s): $(share "$c" "$d" 15)"
stop_lume
