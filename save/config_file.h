// The configuration files: "data\sys\sys.dat" (the player's) and "data\sys\default.dat" (the
// game's defaults), each the raw image of the 34 little-endian int32 `ConfigValues`.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "save/save.h"

namespace lume::save {

using ConfigTable = std::array<int32_t, ConfigValueCount>;

// Fills `table` from the start of `bytes`; a shorter file fills only the leading values and
// leaves the rest as they were, a longer one is read as far as the table goes.
void ReadConfigTable(std::span<const uint8_t> bytes, ConfigTable& table);
std::vector<uint8_t> WriteConfigTable(const ConfigTable& table);

}  // namespace lume::save
