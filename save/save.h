// Persistence: the system files and the save games.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lume::save {

inline constexpr int ConfigValueCount = 34;
inline constexpr int ConfigFullScreen = 1;

struct SystemTables {
  std::array<int32_t, ConfigValueCount> ConfigValues{};
  std::array<int32_t, ConfigValueCount> DefaultConfig{};
  void reset();
};
extern SystemTables System;

// The system files' part of the `--state` object.
std::string StateJsonFields();

void LoadReadFlags();
void LoadSlotTable();
void LoadUnlockTables();
void LoadConfig();
void SaveUnlockTables();

}  // namespace lume::save
