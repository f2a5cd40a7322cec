#!/usr/bin/env bash
# Killing a saving process: lume_save_loop saves slot 7 and every system file round after round,
# each round stamping all of them with its number, and is killed with SIGKILL at a random moment,
# hundreds of times over, started afresh each time. After each kill every file must be exactly
# what one complete round wrote (the save game 3,036,668 bytes, f.dat 8400, hd.dat 40000, sys.dat
# 136, the unlock tables under the stem of "sin.dat"), the rounds falling in the order the files
# are written, and the only new leftover the temporary of the file the killed process was writing.
#
# A killed write leaves its temporary (the file's name + ".tmp") behind: the program never reads
# such a file, and the next write of the same file replaces it, so a folder holds at most one per
# file. The leftovers stay for the rest of the test, and the saves after them must still be whole.
#
# The delays come from a seeded random: the seed is printed, and LUME_KILL_SEED=N repeats a run's
# delays (the moments they hit still vary with the machine). Up to LUME_KILL_RUNS kills (300) are
# made, and more than 100 of them; past 100, the test stops when it has run for 50 s.
source "$(dirname "$0")/lib.sh"
loop="$LUME_BIN/lume_save_loop"
[ -x "$loop" ] || fail "$loop is not built"

runs=${LUME_KILL_RUNS:-300}
least=$(( runs < 100 ? runs : 100 ))
budget=50
seed=${LUME_KILL_SEED:-$(( ${EPOCHREALTIME/./} % 1000000 ))}
echo "seed $seed (LUME_KILL_SEED=$seed repeats these delays)"
RANDOM=$seed

game="$WORK/game"
mkdir -p "$game/data/d07" "$game/data/sys"
printf 'kill\r\n' > "$game/sin.dat"

# The check runs beside the kills, answering for each run.
coproc CHECK { exec "$loop" --check "$game" 2>&1; }
check_pid=$CHECK_PID
# At the end its input closes, and it removes its scratch folder.
close_check() {
  eval "exec ${CHECK[1]}>&-" 2>/dev/null || true
  wait "$check_pid" 2>/dev/null || true
}
trap close_check EXIT

run=0
delay=0
# Checks the files after a run from round $1 whose last round was $2; sets `newest`, the newest
# round on disk.
check_files() {
  echo "$1 $2" >&"${CHECK[1]}"
  local answer
  read -r answer <&"${CHECK[0]}" || fail "kill $run (seed $seed): the check ended"
  case $answer in
    "ok "*) newest=${answer#ok } ;;
    *) fail "kill $run (seed $seed, delay $delay ms): $answer" ;;
  esac
}

newest=0
check_files 1 0
[ "$newest" = 0 ] || fail "a fresh game folder already holds a save"

# How many kills left each file half written.
declare -A interrupted=()
rounds="$WORK/rounds"
mkfifo "$rounds" "$WORK/never"
# Waits are reads that time out on a pipe nothing is written to (no process started for a sleep).
exec 5<>"$WORK/never"
shopt -s nullglob
started=$SECONDS
while (( run < runs )) && (( run < least || SECONDS - started < budget )); do
  run=$(( run + 1 ))
  # Every round of the run is new, so each of its writes replaces a file with different bytes.
  first=$(( newest + 1 ))
  # The kill comes 1 to 80 ms after the process is ready to save; a round takes tens of ms.
  delay=$(( RANDOM % 80 + 1 ))
  touch "$WORK/before-run"
  "$loop" "$game" "$first" >"$rounds" 2>"$WORK/loop.err" &
  pid=$!
  exec 4<"$rounds"
  read -r ready <&4 && [ "$ready" = saving ] ||
    fail "kill $run (seed $seed): the saving process did not start: $(cat "$WORK/loop.err")"
  read -rt "$(printf '0.%03d' "$delay")" -u 5 || true
  kill -KILL "$pid"
  status=0
  { wait "$pid"; } 2>/dev/null || status=$?
  [ "$status" = 137 ] ||
    fail "kill $run (seed $seed): the saving process ended ($status) before the kill: $(cat "$WORK/loop.err")"
  last=$(( first - 1 ))
  while read -r line <&4; do last=$line; done
  exec 4<&-

  # At most one temporary written by the killed process, of a file it writes.
  fresh=()
  for temporary in "$game"/*.tmp* "$game"/data/*/*.tmp*; do
    [[ "$temporary" == *.tmp ]] || fail "kill $run (seed $seed): $temporary is not named as a temporary"
    [ "$temporary" -nt "$WORK/before-run" ] && fresh+=("$temporary")
  done
  [ "${#fresh[@]}" -le 1 ] || fail "kill $run (seed $seed, delay $delay ms): new temporaries: ${fresh[*]}"
  for temporary in "${fresh[@]}"; do
    name=${temporary%.tmp}
    name=${name##*/}
    interrupted[$name]=$(( ${interrupted[$name]:-0} + 1 ))
  done
  check_files "$first" "$last"
done

summary=
for name in "${!interrupted[@]}"; do summary+=" $name ${interrupted[$name]}"; done
echo "$run kills in $(( SECONDS - started )) s, $newest rounds; kills in the middle of a write:${summary:- none}"
# The test means something only when kills landed while a file was being written.
[ -n "$summary" ] || fail "no kill (seed $seed) landed in the middle of a write"
temporaries=("$game"/*.tmp "$game"/data/*/*.tmp)
(( ${#temporaries[@]} <= 6 )) || fail "more than one temporary a file: ${temporaries[*]}"
