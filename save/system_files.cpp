#include "save/save.h"

#include <algorithm>

namespace lume::save {

SystemTables System;

void SystemTables::reset() { *this = SystemTables{}; }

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

void LoadReadFlags() {}
void LoadSlotTable() {}
void LoadUnlockTables() {}
void SaveUnlockTables() {}

}  // namespace lume::save
