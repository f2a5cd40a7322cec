// Persistence: the system files and the save games.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lume::save {

inline constexpr int ConfigValueCount = 34;
inline constexpr int ConfigFullScreen = 1;
// 0: the control bar's skip button is disabled.
inline constexpr int ConfigSkipEnabled = 32;
inline constexpr int GlobalFlagCount = 10;
inline constexpr int MessageFlagCount = 40000;

struct SystemTables {
  std::array<int32_t, ConfigValueCount> ConfigValues{};
  std::array<int32_t, ConfigValueCount> DefaultConfig{};
  // The script's ten persistent flags, stored at the start of the ".ev" file.
  std::array<uint8_t, GlobalFlagCount> GlobalFlags{};
  // One byte per message number: 1 once the message was read to its end ("data\sys\hd.dat").
  std::array<uint8_t, MessageFlagCount> ReadMessageFlags{};
  void reset();
};
extern SystemTables System;

// The system files' tables as before they are loaded.
void ResetState();

// The system files' part of the `--state` object: `GlobalFlags` and `ReadMessageFlagsSet`.
std::string StateJsonFields();

void LoadReadFlags();
void LoadSlotTable();
void LoadUnlockTables();
// Reads "data\sys\default.dat" into `DefaultConfig` and "data\sys\sys.dat" into `ConfigValues`
// (the defaults when it is missing). The caller builds the volume table before and after, so the
// channels never play at volumes the configuration does not hold.
void LoadConfig();
// Writes `ConfigValues` to "data\sys\sys.dat".
void SaveConfig();
void SaveUnlockTables();

}  // namespace lume::save
