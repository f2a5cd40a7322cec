# The layers hold: each game folder sees its own headers and those of the layers it declares
# below it, never one above or beside. A header of each folder is preprocessed with the include
# paths that the build gives the folder's sources: a header it uses must be found, any other not.
source "$(dirname "$0")/lib.sh"
commands="$LUME_BIN/../compile_commands.json"
[ -f "$commands" ] || fail "no compile_commands.json beside $LUME_BIN"

# Each layer: one of its sources, one of its headers, and the layers it sees (its own and those
# it uses). save/ and screens/ hold two layers each.
declare -A source=([core]=core/shell_state.cpp [res]=res/menus.cpp [gfx]=gfx/blit.cpp [sound]=sound/channels.cpp
  [save]=save/system_files.cpp [save_game]=save/save_game.cpp [buttons]=screens/button_table.cpp
  [video]=video/movie.cpp [script]=script/interpreter.cpp [screens]=screens/title_menu.cpp [app]=app/frame_loop.cpp)
declare -A header=([core]=core/core.h [res]=res/menus.h [gfx]=gfx/gfx.h [sound]=sound/sound.h [save]=save/save.h
  [save_game]=save/save_game.h [buttons]=screens/buttons.h [video]=video/video.h [script]=script/script.h
  [screens]=screens/screens.h [app]=app/app.h)
declare -A sees=([core]="core" [res]="res" [gfx]="core gfx" [sound]="core sound" [save]="core save"
  [buttons]="core gfx buttons" [video]="core save video" [script]="core res gfx sound save buttons video script"
  [screens]="core res gfx sound save buttons video script save_game screens"
  [save_game]="core res gfx sound save buttons video script save_game"
  [app]="core res gfx sound save buttons video script screens save_game app")

# The -I flags the build uses for a source file.
include_flags() {
  python3 - "$commands" "$LUME_SOURCE/$1" <<'PY'
import json, shlex, sys
for entry in json.load(open(sys.argv[1])):
    if entry["file"] == sys.argv[2]:
        words = shlex.split(entry["command"])
        print(" ".join(w for w in words if w.startswith("-I")))
        break
PY
}

finds() {
  echo "#include \"$2\"" | c++ -std=c++20 -E -x c++ $1 - -o /dev/null 2>/dev/null
}

for folder in "${!sees[@]}"; do
  flags=$(include_flags "${source[$folder]}")
  [ -n "$flags" ] || fail "no compile command for ${source[$folder]}"
  for target in "${!header[@]}"; do
    if [[ " ${sees[$folder]} " == *" $target "* ]]; then
      finds "$flags" "${header[$target]}" || fail "$folder/ cannot include ${header[$target]}, which it uses"
    else
      finds "$flags" "${header[$target]}" && fail "$folder/ can include ${header[$target]}, outside its layers"
    fi
  done
done
# The platform layer sees only itself.
flags=$(include_flags platform/platform.cpp)
finds "$flags" core/core.h && fail "platform/ can include core/core.h"
echo "layers hold"
