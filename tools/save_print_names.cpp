// The switch names `lume-tool save` prints a save game's switches by: the package's switch-name
// file, read as the disassembler reads it, so a switch goes by the name `dis` gives it.
#include <algorithm>
#include <cstring>
#include <set>

#include "platform/files.h"
#include "tools/asm_scenario.h"
#include "tools/asm_text.h"
#include "tools/package_source.h"
#include "tools/save_print.h"

namespace lume::tools {
namespace {

// One 64-byte Shift-JIS record per switch. A record that is no name, or repeats an earlier name,
// leaves its switch unnamed (it is then printed by number, which no name can look like).
SwitchNames NamesFromFile(const std::vector<uint8_t>& swn) {
  SwitchNames names;
  std::set<std::string> used;
  size_t records = std::min<size_t>(swn.size() / script::NameTextSize, script::SwitchCount);
  for (size_t i = 0; i < records; ++i) {
    const char* field = reinterpret_cast<const char*>(swn.data()) + i * script::NameTextSize;
    std::optional<std::string> name = NameFromShiftJis(std::string_view(field, strnlen(field, script::NameTextSize)));
    if (name && used.insert(*name).second) names[i] = *name;
  }
  return names;
}

}  // namespace

SwitchNamesResult ReadSwitchNames(const std::string& source) {
  SwitchNamesResult result;
  if (EndsWithIgnoringCase(source, ".txt")) {
    PackageSource assembled = AssembledSource(source);
    result.failedFile = assembled.failedFile;
    result.reason = assembled.reason;
    if (result.failedFile.empty()) result.names = NamesFromFile(assembled.files.swn);
    return result;
  }
  const std::string file = EndsWithIgnoringCase(source, ".swn") ? source : source + ".swn";
  std::optional<std::vector<uint8_t>> swn = platform::ReadWholeFile(file);
  if (!swn) {
    result.failedFile = file;
    result.reason = "cannot read the switch names";
    return result;
  }
  result.names = NamesFromFile(*swn);
  return result;
}

}  // namespace lume::tools
