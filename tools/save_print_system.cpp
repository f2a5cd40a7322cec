// The two system files `lume-tool save` prints: the slot table ("f.dat", the used slots) and the
// read-message flags ("hd.dat", how many are set and which, as ranges).
#include <algorithm>
#include <array>
#include <cstring>

#include "save/save.h"
#include "tools/save_print.h"

namespace lume::tools {

std::string SlotTableJson(std::span<const uint8_t> table) {
  std::array<save::SaveSlotInfo, save::SaveSlotCount> slots;
  std::memcpy(slots.data(), table.data(), std::min(table.size(), sizeof slots));
  std::string json = "{\n  \"kind\": \"slot table\",\n  \"slots\": [";
  bool first = true;
  for (int slot = 0; slot < save::SaveSlotCount; ++slot) {
    const save::SaveSlotInfo& info = slots[static_cast<size_t>(slot)];
    if (info.Day == -1) continue;
    json += first ? "\n" : ",\n";
    first = false;
    json += "    {\"slot\": " + std::to_string(slot) + ", \"day\": " + std::to_string(info.Day) +
            ", \"label\": " + JsonText(info.Label) + ", \"comment\": " + JsonText(info.Comment) + "}";
  }
  json += first ? "]\n}\n" : "\n  ]\n}\n";
  return json;
}

std::string ReadFlagsJson(std::span<const uint8_t> flags) {
  // A message counts as read when its byte is not 0, as the game tests it.
  size_t read = 0;
  std::string ranges;
  for (size_t at = 0; at < flags.size();) {
    if (!flags[at]) {
      ++at;
      continue;
    }
    size_t last = at;
    while (last + 1 < flags.size() && flags[last + 1]) ++last;
    read += last - at + 1;
    if (!ranges.empty()) ranges += ", ";
    ranges += "[" + std::to_string(at) + ", " + std::to_string(last) + "]";
    at = last + 1;
  }
  return "{\n  \"kind\": \"read flags\",\n  \"messages\": " + std::to_string(flags.size()) +
         ",\n  \"read\": " + std::to_string(read) + ",\n  \"readRanges\": [" + ranges + "]\n}\n";
}

}  // namespace lume::tools
