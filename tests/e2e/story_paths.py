"""Plays the sample game headless along each path of its story and checks where each one ends.

Run by story_paths.sh: python3 story_paths.py LUME GAME WORK. Each path picks an item of the first
morning's choice, a place on each of the two maps and a way to stop the fair's slot machine; the
run must reach its ending and its closing movie with no box, with the switches the path sets.

The input is found as a player would give it: clicks every sixth tick on the chosen choice item
and, three ticks later, on the chosen map place (points that lie on nothing else the story
shows). The second map's place is clicked from the tick the second day's tune starts, and the
slot machine's buttons from the tick its screen runs; each of those ticks is read from the trace
of a run with the input before it.
"""
import json
import os
import shutil
import subprocess
import sys

LUME, GAME, WORK = sys.argv[1:4]
TICKS = 700

# Choice item i spans (78, 176 + 80 i) to (728, 211 + 80 i); x 716 is right of both map columns.
CHOICE = [(716, 190), (716, 270), (716, 350)]
# Map item i: the left column (x 96..392) holds 0..4, the right one (x 408..704) 5..10, 48 pixels
# a row from y 143; these points avoid the choice items' rows.
ROW_Y = [150, 230, 245, 310, 375, 400]
PLACE = {i: (246 if i < 5 else 558, ROW_Y[i % 5] if i < 5 else ROW_Y[i - 5]) for i in range(11)}
# The slot machine's stop buttons (32 x 32 from y 397) and the one that stops all three.
REEL = [(220, 413), (400, 413), (580, 413)]
STOP_ALL = (705, 562)

# Ways to stop the machine: (ticks after its screen runs, button) in turn.
SLOT_PLANS = {
    "stop all": [(0, STOP_ALL)],
    "reels quickly": [(2, REEL[0]), (6, REEL[1]), (10, REEL[2])],
    "third reel at once": [(10, REEL[0]), (16, REEL[1]), (22, REEL[2])],
    "third reel later": [(10, REEL[0]), (16, REEL[1]), (52, REEL[2])],
    "third reel last": [(10, REEL[0]), (16, REEL[1]), (70, REEL[2])],
}

# choice, first map, second map, slot plan -> the slot machine's result (0 three stars, 1 three
# moons, 2..4 the third reel's symbol). Three moons lead to the lighthouse ending, the rest to
# the lake. Together the rows take every choice item, every open place of both maps and every
# result of the machine.
PATHS = [
    (0, 0, 0, "stop all", 1),
    (1, 1, 2, "reels quickly", 0),
    (2, 3, 8, "third reel later", 3),
    (0, 7, 10, "third reel last", 2),
    (1, 10, 1, "third reel at once", 4),
    (2, 1, 3, "stop all", 1),
    (0, 10, 7, "stop all", 1),
]

# Switches the checks read.
DAY, SLOT, PLACE_SWITCH, ENDING_FLAG = 0, 25, 31, 54
CG_STUDY, CG_LIGHTHOUSE, CG_LAKE = 1, 4, 5


def clicked(tick, point):
    """A click a tick after the pointer reached the point: a menu takes the item under the
    pointer as the last step saw it."""
    x, y = point
    return [(tick, f"move {x} {y}"), (tick + 1, f"click {x} {y}")]


def run(name, events, ticks, state=False):
    """Plays a fresh copy of the game; returns its trace and, when asked, its state."""
    path = os.path.join(WORK, name)
    with open(path + ".txt", "w") as out:
        out.writelines(f"{tick} {verb}\n" for tick, verb in sorted(events, key=lambda e: e[0]))
    game = path + "-game"
    shutil.rmtree(game, ignore_errors=True)
    shutil.copytree(GAME, game)
    command = [LUME, "--headless", "--seed", "1", "--ticks", str(ticks), "--events", path + ".txt",
               "--trace", path + ".jsonl"]
    if state:
        command += ["--state", path + ".json"]
    subprocess.run(command + [game], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shutil.rmtree(game)
    with open(path + ".jsonl") as trace:
        events = [json.loads(line) for line in trace]
    if not state:
        return events, None
    with open(path + ".json") as saved:
        return events, json.load(saved)


def first(trace, test):
    return next((e["tick"] for e in trace if test(e)), None)


def music_starts(name):
    return lambda e: e["kind"] == "channel" and e["op"] == "play" and e.get("file") == "bgm\\" + name


def play(index, choice, first_map, second_map, plan):
    """Returns what went wrong on this path, and the state a tick before its closing movie
    (None when the path did not get that far)."""
    name = f"path{index}"
    story = [e for t in range(5, TICKS, 6) for e in clicked(t, CHOICE[choice])]

    def places(until_second_day):
        return [e for t in range(8, TICKS, 6)
                for e in clicked(t, PLACE[first_map] if t < until_second_day else PLACE[second_map])]

    trace, _ = run(name + "-days", story + places(TICKS), TICKS)
    second_day = first(trace, music_starts("bgm12.voi"))
    if second_day is None:
        return ["the second day never came"], None
    _, state = run(name + "-first-map", story + places(TICKS), second_day, state=True)
    problems = []
    if state["switches"][PLACE_SWITCH] != first_map:
        problems.append(f"the first map chose {state['switches'][PLACE_SWITCH]}")

    trace, _ = run(name + "-fair", story + places(second_day), TICKS)
    fair = first(trace, lambda e: e["kind"] == "gamemode" and e["to"] == 2)
    if fair is None:
        return problems + ["the slot machine never ran"], None
    before = [e for e in story + places(second_day) if e[0] <= fair]
    machine = [e for offset, button in SLOT_PLANS[plan] for e in clicked(fair + offset, button)]
    # After the machine, clicks on a spot that lies on nothing read the last pages.
    pages = [(t, "click 716 100") for t in range(fair + 80, TICKS, 4)]
    trace, _ = run(name + "-end", before + machine + pages, TICKS)
    movie = first(trace, lambda e: e["kind"] == "movie")
    boxes = [e for e in trace if e["kind"] == "messagebox"]
    if boxes:
        problems.append(f"boxes were shown: {boxes}")
    if movie is None:
        return problems + ["the closing movie never came"], None
    # The state a tick before the movie: after it the title starts and the switches are reset.
    _, state = run(name + "-ending", before + machine + pages, movie - 1, state=True)
    return problems, state


def check(index, row):
    choice, first_map, second_map, plan, slot = row
    problems, state = play(index, choice, first_map, second_map, plan)
    if state is None:
        return problems
    switches = state["switches"]
    lighthouse = slot == 1
    want = {DAY: 3, SLOT: slot, PLACE_SWITCH: second_map, ENDING_FLAG: 0 if lighthouse else 1}
    for switch, value in want.items():
        if switches[switch] != value:
            problems.append(f"switch {switch} is {switches[switch]}, not {value}")
    cg = set(state["CgUnlocked"])
    ending_cg, other_cg = (CG_LIGHTHOUSE, CG_LAKE) if lighthouse else (CG_LAKE, CG_LIGHTHOUSE)
    if ending_cg not in cg or other_cg in cg:
        problems.append(f"the pictures unlocked are {sorted(cg)}")
    if (CG_STUDY in cg) != (choice == 2):
        problems.append(f"the study's picture is {'' if CG_STUDY in cg else 'not '}unlocked after choice {choice}")
    flags = state["GlobalFlags"][:2]
    if flags != ([1, 0] if lighthouse else [0, 1]):
        problems.append(f"the ending's global flags are {flags}")
    return problems


def main():
    failed = False
    for index, row in enumerate(PATHS):
        problems = check(index, row)
        label = "choice %d, places %d and %d, %s" % row[:4]
        if problems:
            failed = True
            print(f"FAIL {label}: " + "; ".join(problems))
        else:
            print(f"ok   {label}: slot {row[4]}, {'lighthouse' if row[4] == 1 else 'lake'} ending")
    sys.exit(1 if failed else 0)


main()
