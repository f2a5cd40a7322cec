// `lume-tool save`: a save game, the slot table ("f.dat") or the read-message flags ("hd.dat")
// printed as JSON. The file's size tells which of the three it is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "script/package.h"

namespace lume::tools {

// A name per switch, in UTF-8; a switch without one is printed by its number.
using SwitchNames = std::array<std::string, script::SwitchCount>;

struct SwitchNamesResult {
  SwitchNames names;
  // Empty when the names were read; otherwise the file that failed and why.
  std::string failedFile;
  std::string reason;
};

// The switch names of a package: from scenario text (SOURCE.txt, assembled), from a switch-name
// file (STEM.swn) or from the package STEM (its STEM.swn).
SwitchNamesResult ReadSwitchNames(const std::string& source);

// The JSON of each file, a whole object ending with a newline. Each takes the file's bytes at
// the size its kind has.
std::string SaveGameJson(std::span<const uint8_t> image, const SwitchNames* names);
std::string SlotTableJson(std::span<const uint8_t> table);
std::string ReadFlagsJson(std::span<const uint8_t> flags);

// A fixed text field of these files, Shift-JIS up to its first zero byte (or the whole field),
// as a JSON string in UTF-8. Bytes that do not decode become U+FFFD.
std::string JsonText(const char* field, size_t size);
template <size_t N>
std::string JsonText(const std::array<char, N>& field) {
  return JsonText(field.data(), N);
}

}  // namespace lume::tools
