# Game code reaches the machine only through platform/: no stdio, clocks, environment, exit or
# platform library headers in the game folders. A line may carry "platform-door: allowed" with
# the reason when the system itself names the library (libvorbisfile reads a stdio stream).
source "$(dirname "$0")/lib.sh"
cd "$LUME_SOURCE"
pattern='\b(fopen|printf|fprintf|puts|fputs|getenv|exit|time|clock|sleep|usleep)\s*\(|std::chrono|std::this_thread|\bSDL_|#include\s*[<"](SDL|ft2build|freetype|fontconfig|jpeglib|gif_lib|png\.h|imgui)'
folders=$(for f in app gfx script sound save screens video res; do [ -d "$f" ] && echo "$f"; done)
found=$(grep -rnE "$pattern" $folders --include='*.cpp' --include='*.h' |
  grep -v 'platform-door: allowed' || true)
if [ -n "$found" ]; then
  echo "$found" >&2
  fail "game code calls the machine directly; use platform/ (files.h for files, platform.h for LogError, boxes and time, the ticker for clocks)"
fi
