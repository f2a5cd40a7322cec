// What the save-as dialog lists of a folder: its folders, then its files that match a pattern.
#pragma once

#include <string>
#include <vector>

namespace lume::platform {

struct FolderEntry {
  std::string name;
  bool folder = false;
};

// The entries of `folder` in name order, folders first; hidden entries (a leading dot) are left
// out, and files are kept when their name matches `pattern` ("*.wav", "*.*") without regard to
// case. Nothing when the folder cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& pattern);

// The folder above `folder` ("/" stays "/").
std::string ParentFolder(const std::string& folder);

}  // namespace lume::platform
