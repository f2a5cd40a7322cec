// The label names of a game package, for the scenes' starts.
#include <algorithm>
#include <cstring>

#include "script/package.h"
#include "tools/asm_text.h"
#include "tools/unlock_tables.h"

namespace lume::tools {

LabelNames LabelNamesOf(const PackageFiles& files) {
  LabelNames labels;
  constexpr size_t RecordSize = 2 * script::NameTextSize;
  // Record i of .lbn is 2*NameTextSize bytes with its name in the first NameTextSize, paired with
  // the i-th four-byte offset of .lb; the shorter file bounds the count.
  const size_t count = std::min(files.lb.size() / 4, files.lbn.size() / RecordSize);
  for (size_t i = 0; i < count; ++i) {
    const char* field = reinterpret_cast<const char*>(files.lbn.data()) + i * RecordSize;
    std::optional<std::string> name = NameFromShiftJis(std::string_view(field, strnlen(field, script::NameTextSize)));
    if (!name) continue;
    int32_t offset;
    std::memcpy(&offset, files.lb.data() + i * 4, sizeof offset);
    // emplace keeps an existing key, so a repeated name keeps its first label and a shared offset
    // keeps its first name.
    labels.offsets.emplace(*name, offset);
    labels.names.emplace(offset, *name);
  }
  return labels;
}

}  // namespace lume::tools
