// The resident script package: the code image, the label table and, in debug mode, the label
// and switch names. A package load overwrites these tables in place; a file shorter than its
// table fills only the leading entries and the rest keeps what it held before.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "save/save.h"

namespace lume::script {

inline constexpr uint32_t CodeSize = 8'000'000;
inline constexpr int SwitchCount = 512;
inline constexpr int LabelCount = 65536;
inline constexpr int LabelNameCount = 4096;
inline constexpr int NameTextSize = 64;
// The stem as "sin.dat" gives it, with its terminating zero.
inline constexpr int StemSize = save::SystemTextSize;

// The sizes read from each package file.
inline constexpr size_t SwitchFileSize = SwitchCount * 4;
inline constexpr size_t LabelFileSize = LabelCount * 4;
inline constexpr size_t LabelNameFileSize = LabelNameCount * 2 * NameTextSize;
inline constexpr size_t SwitchNameFileSize = SwitchCount * NameTextSize;

using NameText = std::array<char, NameTextSize>;

// A label's two texts; the debug label list shows the second text, then the first.
struct LabelNameRecord {
  NameText First;
  NameText Second;
};

struct PackageTables {
  std::array<uint8_t, CodeSize> Code;
  std::array<int32_t, LabelCount> Labels;
  std::array<LabelNameRecord, LabelNameCount> LabelNames;
  std::array<NameText, SwitchCount> SwitchNames;
  std::array<char, StemSize> PackageStem;
  // Zeroes every table (tests; the program itself never clears them).
  void reset();
};
extern PackageTables Package;

// The extensions of the five package files, in the order they are read.
inline constexpr std::array<const char*, 5> PackageExtensions = {".sd", ".sw", ".lb", ".lbn", ".swn"};

// Loads the package `stem` (relative to the game folder): `ResetInterpreter`, then the files.
// Returns 1, or 0 after the box that names a stem leaving the game folder or a package file
// that is missing or cannot be read (the tables then keep what that file did not fill).
int LoadPackage(const std::string& stem);
// Loads the package named in "sin.dat" (save::ReadGameStem), as `LoadPackage` does.
int LoadGamePackage();

// Fills the tables from the bytes of one package file (`extension` one of PackageExtensions):
// the leading entries only, as a short file does. Label names are filled record by record,
// first text then second text, stopping where the bytes end.
void FillPackageTable(std::string_view extension, std::span<const uint8_t> bytes);

}  // namespace lume::script
