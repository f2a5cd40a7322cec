// Whether a name from game data stays inside the folder it is relative to.
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace lume::platform {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDriveLetter(std::string_view name) {
  if (name.size() < 2 || name[1] != ':') return false;
  char c = name[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Walks the components of `name` split at both separators: false when it is rooted or a ".."
// climbs above where the name starts.
bool ComponentsStayInside(std::string_view name) {
  if (name.empty()) return true;
  if (IsSeparator(name[0]) || HasDriveLetter(name)) return false;
  int depth = 0;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    std::string_view part = name.substr(start, end - start);
    if (part == "..") {
      if (--depth < 0) return false;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace

bool StaysInsideFolder(std::string_view name) {
  // Judged on each form in which `ResolvePath` may look the name up: a Shift-JIS name only once
  // decoded (a trail byte 0x5C is no separator), a UTF-8 one as it stands and, when it is not
  // plain ASCII, as Shift-JIS too.
  if (!IsUtf8(name)) return ComponentsStayInside(DecodeShiftJis(name));
  if (!ComponentsStayInside(name)) return false;
  for (char c : name) {
    if (static_cast<unsigned char>(c) >= 0x80) return ComponentsStayInside(DecodeShiftJis(name));
  }
  return true;
}

}  // namespace lume::platform
