// Names the script supplies (pictures, sounds, packages), checked and resolved against a small
// game folder that holds an ASCII file, a folder in mixed case and a folder named in Shift-JIS.
// The input is the name as the script gives it: Shift-JIS or UTF-8 bytes, backslashes or
// slashes, any case.
//
// Every name from game data passes platform::StaysInsideFolder before it is resolved. What that
// pair promises, and all that is checked here: a name it accepts resolves to a path inside the
// game folder, and a name that is rooted or whose ".." climbs above its start, in a form the
// resolver reads it in (its own bytes when they are UTF-8, decoded from Shift-JIS otherwise),
// is refused.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "tests/fuzz/fuzz_files.h"

namespace {

// Whether `path`, split at both separators and read lexically, names a place outside the folder
// it is relative to. The scratch game folder holds no links, so the lexical reading is the real one.
bool Leaves(std::string_view path) {
  if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return true;
  int depth = 0;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      if (--depth < 0) return true;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lume;
  static const bool ready = [] {
    const std::string folder = fuzz::ScratchFolder("resolve-path-fuzz");
    const uint8_t none[1] = {};
    fuzz::WriteBytes(folder + "sin.dat", std::span(none, 0));
    fuzz::WriteBytes(folder + "Data/Sys/hd.dat", std::span(none, 1));
    // "画像" (pictures) in UTF-8, as a folder named in Shift-JIS is unpacked on Linux.
    fuzz::WriteBytes(folder + "\xE7\x94\xBB\xE5\x83\x8F/bg01.tim", std::span(none, 1));
    return ::chdir(folder.c_str()) == 0;
  }();
  if (!ready) __builtin_trap();
  const std::string name(reinterpret_cast<const char*>(data), size);
  // A zero byte ends every name the script gives.
  if (name.find('\0') != std::string::npos) return 0;
  const bool accepted = platform::StaysInsideFolder(name);
  if (accepted && Leaves(platform::ResolvePath(name))) __builtin_trap();
  const bool climbs = platform::IsUtf8(name) ? Leaves(name) : Leaves(platform::DecodeShiftJis(name));
  if (climbs && accepted) __builtin_trap();
  return 0;
}
