# The sample game's movie: a small animated GIF and the play.bin that plays it. With no player
# program installed play.bin says so and returns 0 at once; with one (a stand-in "ffplay") it
# hands it the movie by a path from the game folder. The story plays the movie once, at its end,
# through the game, play.bin and the player.
source "$(dirname "$0")/lib.sh"
command -v identify >/dev/null || fail "ImageMagick is not installed (make test installs it)"
build_sample
GAME="$WORK/game"
[ -x "$GAME/play.bin" ] || fail "the sample has no executable play.bin"
movie="$GAME/movie/lighthouse.gif"
[ -f "$movie" ] || fail "the sample has no movie"
[ "$(stat -c %s "$movie")" -lt 1000000 ] || fail "the movie is larger than 1 MB"
[ "$(identify -format '%Wx%H ' "$movie" | wc -w)" -ge 40 ] || fail "the movie has too few frames"
[ "$(identify -format '%Wx%H\n' "$movie" | sort -u)" = 320x240 ] || fail "the movie's frames are not 320x240"

# No player on PATH: a word on standard error, status 0, at once.
mkdir -p "$WORK/none" "$WORK/bin"
set +e
(cd "$GAME" && PATH="$WORK/none" ./play.bin 'movie\lighthouse.gif') >"$WORK/none.out" 2>"$WORK/none.err"
code=$?
set -e
[ "$code" = 0 ] || fail "play.bin without a player exited with $code"
grep -q 'no movie player' "$WORK/none.err" || fail "play.bin without a player did not say so: $(cat "$WORK/none.err")"

# A stand-in "ffplay" writes down its arguments and whether the movie is there.
cat >"$WORK/bin/ffplay" <<PLAYER
#!/bin/sh
for a in "\$@"; do printf '[%s]\n' "\$a"; done >"$WORK/ffplay.txt"
for a in "\$@"; do last=\$a; done
if [ -f "\$last" ]; then echo found >>"$WORK/ffplay.txt"; fi
PLAYER
chmod +x "$WORK/bin/ffplay"
(cd "$GAME" && PATH="$WORK/bin" ./play.bin '-odd\name.gif') || fail "play.bin with a player failed"
grep -qxF '[./-odd/name.gif]' "$WORK/ffplay.txt" || fail "a name starting with - is not given as a path: $(cat "$WORK/ffplay.txt")"

# The story from its start to its end (the game package run as the title script, clicking
# through its pages and pressing the slot machine's stop-all button between the clicks), with the
# stand-in as the only player.
for extension in sd sw lb lbn swn; do cp "$GAME/game/game.$extension" "$GAME/title/title.$extension"; done
for tick in $(seq 5 4 520); do echo "$tick click 200 180"; echo "$((tick + 2)) click 705 562"; done >"$WORK/clicks.txt"
rm -f "$WORK/ffplay.txt"
PATH="$WORK/bin" "$LUME_BIN/lume" --headless --ticks 540 --seed 1 --events "$WORK/clicks.txt" \
  --trace "$WORK/story.jsonl" "$GAME" || fail "the story run exited with $?"
[ "$(trace_kind "$WORK/story.jsonl" spawn | wc -l)" = 1 ] || fail "the story should play one movie: $(trace_kind "$WORK/story.jsonl" spawn)"
trace_kind "$WORK/story.jsonl" spawn | grep -qF '"arguments": ["movie\\lighthouse.gif"]' ||
  fail "the story's movie is not the sample's: $(trace_kind "$WORK/story.jsonl" spawn)"
[ "$(cat "$WORK/ffplay.txt")" = "$(printf '[-autoexit]\n[-hide_banner]\n[-loglevel]\n[error]\n[./movie/lighthouse.gif]\nfound')" ] ||
  fail "the player was not handed the sample's movie: $(cat "$WORK/ffplay.txt")"
echo "the sample's movie: ok"
