/*
 * Lists a folder for the save-as dialog and finds a folder's parent on '/'-separated paths; the
 * listing is read, filtered and sorted in a single call.
 */
#include "platform/folder_listing.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace lume::platform {

std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& pattern) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  // The error_code forms report failure instead of throwing, so an unreadable folder gives an
  // empty list.
  std::filesystem::directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied, error);
  if (error) return entries;
  // "*.*" names every file, as the dialog's "All files" choice means, dot or not.
  const bool everyFile = pattern == "*.*" || pattern == "*";
  for (const std::filesystem::directory_entry& entry : it) {
    std::string name = entry.path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    // An entry whose kind cannot be read counts as a file, so the pattern decides whether it is
    // kept.
    const bool isFolder = entry.is_directory(error);
    if (!isFolder && !everyFile && fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
    entries.push_back({std::move(name), isFolder});
  }
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return a.folder != b.folder ? a.folder : a.name < b.name;
  });
  return entries;
}

std::string ParentFolder(const std::string& folder) {
  std::string trimmed = folder;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos) return ".";
  // "/home/a/" is trimmed to "/home/a" and gives "/home"; "/a" gives "/"; a name without a slash
  // gives ".".
  return slash == 0 ? "/" : trimmed.substr(0, slash);
}

}  // namespace lume::platform
