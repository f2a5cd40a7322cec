/*
 * Converts the configuration table to and from its little-endian byte image, and loads or saves it
 * through the system files. The defaults are read first, so a missing player file can fall back to
 * them.
 */
#include "save/config_file.h"

#include "core/core.h"
#include "platform/files.h"
#include "save/system_file_io.h"

namespace lume::save {

void ReadConfigTable(std::span<const uint8_t> bytes, ConfigTable& table) {
  // The second condition stops at the last whole four-byte value: a 10-byte file fills values 0
  // and 1, and its last two bytes are dropped.
  for (size_t i = 0; i < table.size() && (i + 1) * 4 <= bytes.size(); ++i) {
    const uint8_t* at = bytes.data() + i * 4;
    table[i] = static_cast<int32_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                                    static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24);
  }
}

std::vector<uint8_t> WriteConfigTable(const ConfigTable& table) {
  std::vector<uint8_t> bytes(table.size() * 4);
  for (size_t i = 0; i < table.size(); ++i) {
    uint32_t value = static_cast<uint32_t>(table[i]);
    for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<uint8_t>(value >> (8 * b));
  }
  return bytes;
}

// Only the bytes of the table are read: what a longer file holds past them is never used.
void LoadConfig() {
  constexpr size_t tableBytes = ConfigValueCount * 4;
  if (auto defaults = platform::ReadFilePrefix(core::SavedFileReadPath("data\\sys\\default.dat"), tableBytes)) {
    ReadConfigTable(*defaults, System.DefaultConfig);
  }
  if (auto player = platform::ReadFilePrefix(core::SavedFileReadPath("data\\sys\\sys.dat"), tableBytes)) {
    ReadConfigTable(*player, System.ConfigValues);
  } else {
    // Without a readable sys.dat, the player starts from the defaults just loaded.
    System.ConfigValues = System.DefaultConfig;
  }
}

void SaveConfig() {
  WriteSystemFile("data\\sys\\sys.dat", WriteConfigTable(System.ConfigValues));
}

}  // namespace lume::save
