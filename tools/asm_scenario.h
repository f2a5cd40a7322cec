// Scenario text and script packages: `lume-tool asm` turns the text (docs/scenario.md) into the
// five package files, `lume-tool dis` turns any package back into text that assembles to the
// same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lume::tools {

// The bytes of the five files of a package.
struct PackageFiles {
  std::vector<uint8_t> sd, sw, lb, lbn, swn;
  // The file of an extension (".sd", ".sw", ".lb", ".lbn", ".swn").
  std::vector<uint8_t>& File(std::string_view extension);
  const std::vector<uint8_t>& File(std::string_view extension) const;
  bool operator==(const PackageFiles&) const = default;
};

struct AsmResult {
  PackageFiles files;
  // "FILE:LINE:COLUMN: message", in the order found; empty when the text assembled.
  std::vector<std::string> errors;
};

AsmResult AssembleScenario(std::string_view text, const std::string& fileName);

struct DisResult {
  std::string text;
  // Set when the text would not assemble back to the same bytes (it then is not written).
  std::string error;
};

DisResult DisassembleScenario(const PackageFiles& files);

// Reads STEM.sd … STEM.swn (a missing file reads as empty); writes them all.
PackageFiles ReadPackageFiles(const std::string& stem);
// Whether any of the five files of STEM exists: a stem with none is no package.
bool AnyPackageFile(const std::string& stem);
// False with `failed` set to the file that could not be written.
bool WritePackageFiles(const std::string& stem, const PackageFiles& files, std::string& failed);

}  // namespace lume::tools
