// The package files a tool reads names from: scenario text assembled on the spot, so a tool can
// be pointed at a game's source as well as at its package.
#pragma once

#include <string>

#include "tools/asm_scenario.h"

namespace lume::tools {

struct PackageSource {
  PackageFiles files;
  // Empty when the files were made; otherwise the file that failed and why.
  std::string failedFile;
  std::string reason;
};

// The package files of the scenario text at `path`. When it cannot be read or does not
// assemble, the failure names it with the first error (`asm` lists them all).
PackageSource AssembledSource(const std::string& path);

// Whether `name` ends with `end`, letters compared without regard to case.
bool EndsWithIgnoringCase(const std::string& name, std::string_view end);

}  // namespace lume::tools
