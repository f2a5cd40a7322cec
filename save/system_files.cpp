#include "save/save.h"

namespace lume::save {

SystemTables System;

void SystemTables::reset() { *this = SystemTables{}; }

std::string StateJsonFields() { return {}; }

void LoadReadFlags() {}
void LoadSlotTable() {}
void LoadUnlockTables() {}
void LoadConfig() {}
void SaveUnlockTables() {}

}  // namespace lume::save
