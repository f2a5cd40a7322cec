# Headless sound: --audio-out holds exactly one tick of samples per tick from the sound device's
# start, and --state lists the six channels.
source "$(dirname "$0")/lib.sh"
build_sample
run_headless --ticks 30 --audio-out "$WORK/mixed.wav" --state "$WORK/state.json"
[ "$(head -c 4 "$WORK/mixed.wav")" = RIFF ] || fail "the audio file is not a WAVE file"
# 30 ticks of 33 ms at 44100 Hz: 43659 stereo 16-bit frames behind a 44-byte header.
[ "$(stat -c %s "$WORK/mixed.wav")" = $((44 + 43659 * 4)) ] || fail "the audio file does not hold 30 ticks"
[ "$(json_value "$WORK/state.json" 'len(s["channels"])')" = 6 ] || fail "the state does not list six channels"
[ "$(json_value "$WORK/state.json" 'sorted(s["channels"][0].keys())')" = "['mode', 'name', 'playing', 'wasPlaying']" ] ||
  fail "a channel's keys are not mode, wasPlaying, name, playing"
