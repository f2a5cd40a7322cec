/*
 * Creates any missing parent folders, then opens the file; either failure gives false or nullptr.
 */
#include "platform/output_file.h"

#include <filesystem>
#include <system_error>

namespace lume::platform {

bool MakeParentFolders(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent, so there is nothing to create.
  if (parent.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(parent, error);
  return !error;
}

std::FILE* OpenOutputFile(const std::string& path) {
  if (!MakeParentFolders(path)) return nullptr;
  return std::fopen(path.c_str(), "wb");
}

}  // namespace lume::platform
