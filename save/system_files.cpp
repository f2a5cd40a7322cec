// The system files' tables and their part of the state dump.
#include "save/save.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace lume::save {

SystemTables System;

// The tables are megabytes: zeroed in place rather than assigned from a fresh copy.
static_assert(std::is_trivially_copyable_v<SystemTables>);
void SystemTables::reset() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

void ResetState() { System.reset(); }

std::string StateJsonFields() {
  std::string json = ",\"GlobalFlags\":[";
  for (size_t i = 0; i < System.GlobalFlags.size(); ++i) {
    if (i) json += ',';
    json += std::to_string(System.GlobalFlags[i]);
  }
  json += "]";
  auto set = std::count(System.ReadMessageFlags.begin(), System.ReadMessageFlags.end(), uint8_t{1});
  json += ",\"ReadMessageFlagsSet\":" + std::to_string(set);
  // The numbers of the unlocked records of the two unlock tables.
  auto unlocked = [](const auto& table, auto isUnlocked) {
    std::string list = "[";
    for (size_t n = 0; n < table.size(); ++n) {
      if (!isUnlocked(table[n])) continue;
      if (list.size() > 1) list += ',';
      list += std::to_string(n);
    }
    return list + "]";
  };
  json += ",\"EventsUnlocked\":" + unlocked(System.EventTable, [](const EventRecord& r) { return r.Seen != 0; });
  json += ",\"CgUnlocked\":" + unlocked(System.CgTable, [](const CgRecord& r) { return r.Unlocked != 0; });
  return json;
}

}  // namespace lume::save
