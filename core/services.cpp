// Data paths, the file test and the boxes.
#include "core/services.h"

#include <cstdint>
#include <cstdio>

#include "core/shell_state.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace lume::core {

std::string DataPath(const std::string& name) { return Shell.ProgramFolder + name; }

// A user-folder copy is used only when it exists; otherwise the file shipped in the game folder is
// read, as for a save never written.
std::string SavedFileReadPath(const std::string& name) {
  if (!Shell.UserFolder.empty()) {
    std::string own = Shell.UserFolder + name;
    if (platform::FileExists(own)) return own;
  }
  return DataPath(name);
}

// Writes never fall back: with a user folder set, every written file goes there.
std::string SavedFileWritePath(const std::string& name) {
  return Shell.UserFolder.empty() ? DataPath(name) : Shell.UserFolder + name;
}

bool SavedFileFoldersMade() { return !Shell.UserFolder.empty(); }

namespace {

// The game folder takes the program's files when it and the data folders it ships can be written.
bool GameFolderWritable() {
  // The game folder and its two data folders; a missing one is skipped, while one that exists but
  // cannot be written sends files to the user folder.
  for (const char* folder : {"", "data", "data/sys"}) {
    const std::string path = Shell.ProgramFolder + folder;
    if (!platform::FolderExists(path)) continue;
    if (!platform::FolderWritable(path)) return false;
  }
  return true;
}

}  // namespace

void ChooseSavedFileFolder() {
  Shell.UserFolder.clear();
  if (GameFolderWritable()) return;
  const std::string base = platform::UserDataFolder();
  // Without a user data folder, UserFolder stays empty and files keep going to the game folder.
  if (base.empty()) return;
  std::string folder = Shell.ProgramFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::string name = folder.substr(folder.rfind('/') + 1);
  // FNV-1a with its 32-bit offset basis and prime over the trimmed path; eight hex digits plus the
  // terminator fill digits[9].
  uint32_t hash = 2166136261u;
  for (unsigned char c : folder) hash = (hash ^ c) * 16777619u;
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", hash);
  // An empty name becomes "game"; the result looks like base + "orchid-" + eight hex digits + "/".
  Shell.UserFolder = base + (name.empty() ? "game" : name) + "-" + digits + "/";
}

bool InsideGameFolder(const std::string& name) { return platform::StaysInsideFolder(name); }

// The inside-folder test runs first, so a name leaving the game folder gives false without
// touching the disk.
bool FileExistsTest(const std::string& name) { return InsideGameFolder(name) && platform::FileExists(DataPath(name)); }

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  // Only ASCII letters are folded; for example, "a.TIM" ends with ".tim", while other bytes must
  // match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  std::string_view tail = text.substr(text.size() - suffix.size());
  for (size_t i = 0; i < suffix.size(); ++i) {
    if (lower(tail[i]) != lower(suffix[i])) return false;
  }
  return true;
}

void ApplyFullScreenSetting(int32_t wanted) {
  // Nothing happens when the state already matches; any value other than 1 asks the platform for a
  // window.
  if (wanted == Shell.FullScreenState) return;
  Shell.FullScreenState = wanted;
  platform::SetFullScreen(wanted == 1);
}

void ErrorBox(const std::string& text, const std::string& caption) {
  platform::ShowMessageBox(text, caption, platform::BoxButtons::Ok, platform::BoxIcon::Error);
}

void FileLoadErrorBox(const std::string& path) { ErrorBox(path, "FILE LOAD ERROR"); }

void InterruptionQuestion(const std::string& text) {
  platform::BoxAnswer answer = platform::ShowMessageBox(text, "中断しますか?", platform::BoxButtons::YesNo,
                                                        platform::BoxIcon::Question);
  if (answer == platform::BoxAnswer::Yes) platform::DestroyMainWindow();
}

bool ExitConfirmation() {
  // DialogShown is 1 only while the box is open, and is cleared whatever the answer.
  Shell.DialogShown = 1;
  platform::BoxAnswer answer = platform::ShowMessageBox("終了しますか", "終了確認", platform::BoxButtons::OkCancel,
                                                        platform::BoxIcon::Question);
  Shell.DialogShown = 0;
  // Any answer but OK gives false.
  return answer == platform::BoxAnswer::Ok;
}

}  // namespace lume::core
