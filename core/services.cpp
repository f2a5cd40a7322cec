// Data paths, the file test and the boxes.
#include "core/services.h"

#include "core/shell_state.h"
#include "platform/platform.h"

namespace lume::core {

std::string DataPath(const std::string& name) { return Shell.ProgramFolder + name; }

bool FileExistsTest(const std::string& name) { return platform::FileExists(DataPath(name)); }

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  std::string_view tail = text.substr(text.size() - suffix.size());
  for (size_t i = 0; i < suffix.size(); ++i) {
    if (lower(tail[i]) != lower(suffix[i])) return false;
  }
  return true;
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
  Shell.DialogShown = 1;
  platform::BoxAnswer answer = platform::ShowMessageBox("終了しますか", "終了確認", platform::BoxButtons::OkCancel,
                                                        platform::BoxIcon::Question);
  Shell.DialogShown = 0;
  return answer == platform::BoxAnswer::Ok;
}

}  // namespace lume::core
