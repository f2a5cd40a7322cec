# The front door, headless: the title menu runs after the title script; a right click there opens
# no menu and Quit with Cancel keeps the menu; New game plays the story, whose pages turn with a
# click or Return (a click while a page is revealed completes it first); a right click on a
# waiting page opens the pop-up menu that offers SAVE; the control bar pages the history back and
# Left and Right page it too; Space and the bar's hide button hide the window and a click or Space
# shows it again without turning the page; the story ends into the title script and the title
# menu again. Quit with OK ends the program before its last tick.
#
# The title script's length is not fixed, so every tick here is found from the trace or from the
# state of a shorter run of the same events (runs with the same seed and events are identical).
source "$(dirname "$0")/lib.sh"
command -v convert >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample
EVENTS="$WORK/events.txt"
: >"$EVENTS"

# Runs the events so far up to tick N, writing the state to FILE (and the shots that follow).
run_to() {
  local ticks=$1 state=$2
  shift 2
  run_headless --seed 1 --ticks "$ticks" --events "$EVENTS" --state "$state" "$@" >/dev/null 2>&1 ||
    fail "the run to tick $ticks exited with $?"
}

# Prints "GameMode WaitState history-count history-cursor" of the state FILE.
summary() {
  json_value "$1" '" ".join(map(str, (s["GameMode"], s["WaitState"], s["history"]["count"], s["history"]["cursor"])))'
}

# Prints the first tick from FROM on (at most 400 ticks later) at which the state summary is WANT,
# a state that lasts once reached (a page waiting for input that the events do not give yet):
# found in steps of 8 ticks, then tick by tick back from the first step that has it.
first_tick() {
  local from=$1 want=$2 n found=
  for n in $(seq "$from" 8 $((from + 400))); do
    run_to "$n" "$WORK/probe.json"
    [ "$(summary "$WORK/probe.json")" = "$want" ] && { found=$n; break; }
  done
  [ -n "$found" ] || fail "no tick from $from on has the state '$want' ($(summary "$WORK/probe.json") at $n)"
  for n in $(seq $((found - 1)) -1 $((found > from + 7 ? found - 7 : from))); do
    run_to "$n" "$WORK/probe.json"
    [ "$(summary "$WORK/probe.json")" = "$want" ] || break
    found=$n
  done
  echo "$found"
}

# expect_state N WANT WHAT: the state at tick N sums up as WANT.
expect_state() {
  run_to "$1" "$WORK/check.json"
  local got
  got=$(summary "$WORK/check.json")
  [ "$got" = "$2" ] || fail "$3: at tick $1 the state is '$got', not '$2' (mode wait count cursor)"
}

# Prints how many pixels of the region WxH+X+Y differ between two shots.
region_differs() {
  convert "$1" -crop "$3" +repage "$WORK/region-a.png"
  convert "$2" -crop "$3" +repage "$WORK/region-b.png"
  pixels_differ "$WORK/region-a.png" "$WORK/region-b.png"
}

WINDOW=750x132+25+460     # the message window with the control bar's row
TEXT=750x95+25+496        # the window's text, below the control bar
shot() { echo "$WORK/shot$1.png"; }

# --- the title menu: found from the trace ---
T=$(title_menu_tick)

# A right click on the title, Quit cancelled, then New game (button 0; Quit is button 5).
cat >>"$EVENTS" <<EOF
$((T + 1)) move 600 100
$((T + 1)) down right
$((T + 2)) up right
$((T + 3)) answer cancel
$((T + 4)) click 160 541
$((T + 8)) click 160 261
EOF
expect_state $((T + 7)) "6 0 0 0" "Quit with Cancel must keep the title menu"

# --- the first page: a click while it is revealed completes it and does not turn it ---
P1=$(first_tick $((T + 9)) "0 1 1 0")
echo "$((P1 + 1)) click 400 300" >>"$EVENTS"
run_to $((P1 + 40)) "$WORK/p1.json" --shot "$((P1 + 4)):$(shot p1-4)" --shot "$((P1 + 40)):$(shot p1-40)"
[ "$(summary "$WORK/p1.json")" = "0 1 1 0" ] || fail "the click that completed the page turned it: $(summary "$WORK/p1.json")"
changed=$(region_differs "$(shot p1-4)" "$(shot p1-40)" "$TEXT")
[ "$changed" = 0 ] || fail "three ticks after the click the page was not complete ($changed pixels came later)"

# A right click on the waiting page, then Return turns it.
cat >>"$EVENTS" <<EOF
$((P1 + 41)) down right
$((P1 + 42)) up right
$((P1 + 45)) key Return
EOF

# --- the second page: complete it, click it away, complete the next, then the history ---
P2=$(first_tick $((P1 + 46)) "0 1 2 1")
cat >>"$EVENTS" <<EOF
$((P2 + 1)) click 400 300
$((P2 + 5)) click 400 300
$((P2 + 8)) click 400 300
$((P2 + 15)) click 436 479
$((P2 + 20)) key Left
$((P2 + 25)) key Right
$((P2 + 30)) key Right
$((P2 + 31)) move 400 300
$((P2 + 35)) key Space
$((P2 + 40)) click 400 300
$((P2 + 45)) click 564 479
$((P2 + 50)) key Space
$((P2 + 52)) move 400 300
EOF
expect_state $((P2 + 7)) "0 1 3 2" "the second click should turn the page"
expect_state $((P2 + 18)) "0 1 3 1" "the control bar's history back"
expect_state $((P2 + 23)) "0 1 3 0" "Left pages the history back"
expect_state $((P2 + 28)) "0 1 3 1" "Right pages the history forward"
shots=()
for n in 12 18 33 37 43 48 54; do shots+=(--shot "$((P2 + n)):$(shot "p2-$n")"); done
run_to $((P2 + 55)) "$WORK/p2.json" "${shots[@]}"
[ "$(summary "$WORK/p2.json")" = "0 1 3 2" ] || fail "hiding and showing the window changed the page: $(summary "$WORK/p2.json")"
changed=$(region_differs "$(shot p2-12)" "$(shot p2-18)" "$TEXT")
[ "$changed" -gt 1000 ] || fail "history back did not show the older entry ($changed pixels changed)"
changed=$(region_differs "$(shot p2-12)" "$(shot p2-33)" "$TEXT")
[ "$changed" = 0 ] || fail "back at the newest entry the window does not show the newest page ($changed pixels)"
changed=$(region_differs "$(shot p2-33)" "$(shot p2-37)" "$WINDOW")
[ "$changed" -gt 50000 ] || fail "Space did not hide the window ($changed pixels changed)"
changed=$(region_differs "$(shot p2-33)" "$(shot p2-43)" "$WINDOW")
[ "$changed" = 0 ] || fail "a click did not show the window as it was ($changed pixels differ)"
changed=$(region_differs "$(shot p2-37)" "$(shot p2-48)" "$WINDOW")
[ "$changed" = 0 ] || fail "the bar's hide button did not hide the window as Space does ($changed pixels differ)"
changed=$(region_differs "$(shot p2-33)" "$(shot p2-54)" "$WINDOW")
[ "$changed" = 0 ] || fail "Space did not show the window as it was ($changed pixels differ)"

# --- to the end of the story: clicks on a spot that is on the first choice and on the map's
# entrance, and between them on the slot machine's stop-all button, until the title menu runs
# again ---
for n in $(seq $((P2 + 60)) 4 $((P2 + 2000))); do
  echo "$n click 200 180"
  echo "$((n + 2)) click 705 562"
done >>"$EVENTS"
run_headless --seed 1 --ticks $((P2 + 2100)) --events "$EVENTS" --trace "$WORK/story.jsonl" \
  --state "$WORK/story.json" || fail "the story run exited with $?"
python3 - "$WORK/story.jsonl" "$T" "$P1" <<'PY' || fail "the story run's trace is wrong"
import json, sys
trace = [json.loads(line) for line in open(sys.argv[1])]
t, p1 = int(sys.argv[2]), int(sys.argv[3])
modes = [(e["from"], e["to"]) for e in trace if e["kind"] == "gamemode"]
want = [(3, 4), (4, 5), (5, 6), (6, 14), (14, 0), (0, 1), (1, 2), (2, 0), (0, 3), (3, 4), (4, 5), (5, 6)]
if modes != want:
    sys.exit(f"GameMode went {modes}, not {want}")
new_game = next(e["tick"] for e in trace if e["kind"] == "gamemode" and e["from"] == 6)
if new_game != t + 9:
    sys.exit(f"New game acted at tick {new_game}, not on the release at {t + 9}")
boxes = [e for e in trace if e["kind"] == "messagebox"]
if [(b["text"], b["answer"]) for b in boxes] != [("終了しますか", "cancel")]:
    sys.exit(f"Quit on the title should ask once and be cancelled: {boxes}")
menus = [e for e in trace if e["kind"] == "menu"]
if len(menus) != 1:
    sys.exit(f"one pop-up menu was wanted (none at the title): {menus}")
menu = menus[0]
if menu["name"] != "IDR_MENU_2S" or menu["tick"] != p1 + 42:
    sys.exit(f"the right click on the page should open IDR_MENU_2S at {p1 + 42}: {menu}")
grayed = {item["text"]: item["grayed"] for item in menu["items"]}
if grayed.get("SAVE") is not False:
    sys.exit(f"SAVE should be offered on a waiting page: {menu['items']}")
PY
[ "$(json_value "$WORK/story.json" 's["GameMode"]')" = 6 ] ||
  fail "the story should end in the title menu, GameMode is $(json_value "$WORK/story.json" 's["GameMode"]')"

# --- Quit with OK ends the program: no shot after it, the state written at its tick ---
: >"$EVENTS"
printf '%s answer ok\n%s click 160 541\n' $((T + 2)) $((T + 3)) >>"$EVENTS"
limit=$((T + 500))
run_headless --seed 1 --ticks $limit --events "$EVENTS" --trace "$WORK/quit.jsonl" --state "$WORK/quit.json" \
  --shot "$((T + 100)):$WORK/after-quit.png" || fail "quitting exited with $?"
trace_kind "$WORK/quit.jsonl" messagebox | grep -q '"text": "終了しますか".*"answer": "ok"' ||
  fail "Quit did not ask the exit question: $(trace_kind "$WORK/quit.jsonl" messagebox)"
[ -s "$WORK/quit.json" ] || fail "the state was not written when the program ended"
ended=$(json_value "$WORK/quit.json" 's["TickCounter"]')
[ "$ended" -lt $((T + 10)) ] || fail "Quit with OK should end the program at once, it ran to tick $ended of $limit"
[ ! -e "$WORK/after-quit.png" ] || fail "the program went on after Quit with OK"
[ "$(json_value "$WORK/quit.json" 's["GameMode"]')" = 6 ] || fail "the program ended outside the title menu"
echo "front door: ok"
