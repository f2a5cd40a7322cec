#!/usr/bin/env bash
# CPU of the real window under Xvfb while the sample's two characters live, on Mina's first page
# (the first with both of them), reached with real clicks: the page complete and waiting with her
# voice over, where the two only blink; and while her voice plays again from the control bar's
# voice button, her mouth moving with it (a few replays, each measured over the seconds the voice
# lasts). Each state is waited for until the window shows what the headless program shows there.
# Usage: tests/bench/measure_cells.sh [BUILD_DIR]   (prints one line per figure)
source "$(dirname "$0")/window_bench_lib.sh" "${1:-build}"

replays=4
button=468+479              # the control bar's voice button
button_area=26x26+455+466   # its picture: different while a voice plays

# The headless program: the title menu's tick from the trace; after New game, the tick her voice
# starts and, from the recorded sound, the last tick it is heard; pictures of the title menu and
# of the page waiting with the voice over.
T=$(title_menu_tick)
printf '1 move 600 100\n%s click 160 261\n' $((T + 4)) >"$work/reference.txt"
"$bin/lume" --headless --seed 1 --ticks $((T + 400)) --events "$work/reference.txt" --trace "$work/game.jsonl" \
  --audio-out "$work/sound.wav" --shot "$((T + 2)):$work/title.png" --shot "$((T + 400)):$work/page.png" "$work/game"
# The seconds her voice lasts: from the tick it starts to the last tick with a sample that is not
# zero (ticks of 33 ms, 14553 frames of 16-bit stereo every ten ticks, after a 44-byte header).
voice=$(python3 -c 'import array,json,sys
start = next((e["tick"] for e in map(json.loads, open(sys.argv[1]))
              if e["kind"] == "channel" and e["op"] == "play" and e["file"] == "voice\\c00_001.voi"), None)
if start is None: sys.exit(0)
samples = array.array("h")
samples.frombytes(open(sys.argv[2], "rb").read()[44:])
frames = lambda tick: tick * 14553 // 10 * 2
last = max((t for t in range(start, int(sys.argv[3]) + 1) if any(samples[frames(t - 1):frames(t)])), default=start)
print(f"{(last - start) * 0.033:.2f}")' "$work/game.jsonl" "$work/sound.wav" $((T + 400)))
[ -n "$voice" ] || { echo "Mina's voice never played" >&2; exit 1; }
# Measured from a moment after the click to a moment before the voice ends.
span=$(python3 -c "print(f'{$voice - 0.6:.2f}')")

start_lume
find_window

xdotool mousemove $((X + 600)) $((Y + 100))
wait_for "$work/title.png" 240x328+40+237
xdotool mousemove $((X + 160)) $((Y + 261)) click 1
# The whole window area as the headless program shows it: the page complete, the voice over.
wait_for "$work/page.png" 750x132+25+460
sleep 1
a=$(cpu)
sleep 15
b=$(cpu)
echo "first page waiting, both characters blinking (15 s): $(share "$a" "$b" 15)"

used=0
for _ in $(seq $replays); do
  xdotool mousemove $((X + ${button%+*})) $((Y + ${button#*+})) click 1 mousemove $((X + 160)) $((Y + 261))
  sleep 0.3
  c=$(cpu)
  sleep "$span"
  d=$(cpu)
  used=$((used + d - c))
  if same "$work/page.png" "$button_area"; then
    echo "the voice was over before the measurement ended" >&2
    exit 1
  fi
  wait_for "$work/page.png" 750x132+25+460
  sleep 0.5
done
echo "voice replayed, mouth moving ($replays x $span s): $(share 0 "$used" "$(python3 -c "print($replays * $span)")")"
stop_lume
