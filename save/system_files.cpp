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
  return json;
}

}  // namespace lume::save
