// Reading and writing the five files of a package.
#include "platform/files.h"
#include "script/package.h"
#include "tools/asm_scenario.h"

namespace lume::tools {

PackageFiles ReadPackageFiles(const std::string& stem) {
  PackageFiles files;
  for (const char* extension : script::PackageExtensions) {
    // A missing or unreadable file becomes an empty vector instead of failing, so the result has
    // an entry for every extension in PackageExtensions.
    files.File(extension) = platform::ReadWholeFile(stem + extension).value_or(std::vector<uint8_t>{});
  }
  return files;
}

// True as soon as one extension's file exists under the stem.
bool AnyPackageFile(const std::string& stem) {
  for (const char* extension : script::PackageExtensions) {
    if (platform::FileExists(stem + extension)) return true;
  }
  return false;
}

// Writes in the order of PackageExtensions and stops at the first failure; files already written
// stay on disk, and `failed` names the path that was not.
bool WritePackageFiles(const std::string& stem, const PackageFiles& files, std::string& failed) {
  for (const char* extension : script::PackageExtensions) {
    if (!platform::WriteWholeFile(stem + extension, files.File(extension))) {
      failed = stem + extension;
      return false;
    }
  }
  return true;
}

}  // namespace lume::tools
