// Names the script supplies (pictures, sounds, packages), resolved against a small game folder
// that holds an ASCII file, a folder in mixed case and a folder named in Shift-JIS. The input is
// the name as the script gives it: Shift-JIS or UTF-8 bytes, backslashes or slashes, any case.
//
// The resolver maps each component of the name to one entry on disk (or leaves it as it is);
// it turns no component into a "..", a separator or the root. So a name it resolves leaves the
// game folder only when the name itself asks to (a leading separator or a ".." component, as
// given or decoded from Shift-JIS), and that is what is checked here.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "tests/fuzz/fuzz_files.h"

namespace {

using namespace lume;

std::vector<std::string_view> Components(std::string_view name) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '/' || name[i] == '\\') {
      parts.push_back(name.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

bool AsksToLeave(std::string_view name) {
  std::vector<std::string_view> parts = Components(name);
  if (parts.size() > 1 && parts.front().empty()) return true;
  for (std::string_view part : parts) {
    if (part == "..") return true;
  }
  return false;
}

// Whether `path` (slash-separated) names a place outside the current folder, read lexically.
bool Leaves(std::string_view path) {
  if (!path.empty() && path.front() == '/') return true;
  int depth = 0;
  for (std::string_view part : Components(path)) {
    if (part == "..") {
      if (--depth < 0) return true;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
  // An empty name is no file name: the resolver gives it the root folder, which no file read or
  // write accepts. A zero byte ends every name the script gives.
  if (name.empty() || name.find('\0') != std::string::npos) return 0;
  const std::string resolved = platform::ResolvePath(name);
  if (Leaves(resolved) && !AsksToLeave(name) && !AsksToLeave(platform::DecodeShiftJis(name))) __builtin_trap();
  return 0;
}
