// The per-user settings of the runtime itself (not of a game): "$XDG_CONFIG_HOME/lume/lume.conf",
// by default "~/.config/lume/lume.conf". One `key = value` a line; blank lines and lines starting
// with '#' are comments. Lines this version does not know, or cannot read, are kept as they are
// when the file is written again, so a newer or hand-edited file loses nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace lume::platform {

class UserSettings {
 public:
  // Reads `text`; each line that is neither a comment nor `key = value` adds a warning naming
  // `fileName` and the line number.
  static UserSettings Parse(const std::string& text, const std::string& fileName, std::vector<std::string>& warnings);

  std::optional<std::string> Get(const std::string& key) const;
  // Replaces the key's line (the last one, when the file names it more than once), or adds one.
  void Set(const std::string& key, const std::string& value);
  std::string Text() const;

 private:
  struct Line {
    std::string text;
    std::string key;  // empty for comments and unreadable lines
    std::string value;
  };
  std::vector<Line> lines_;
};

// The settings file's path; empty when the environment names no home.
std::string UserSettingsPath();

// The file at `path`; an empty set when there is none. Warnings as for `Parse`.
UserSettings LoadUserSettings(const std::string& path, std::vector<std::string>& warnings);

// Replaces the file at `path` atomically (temporary file, flush, rename), making its folder.
[[nodiscard]] WriteResult SaveUserSettings(const std::string& path, const UserSettings& settings);

}  // namespace lume::platform
