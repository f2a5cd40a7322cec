// The boxes and file test that every loader uses.
#include "app/app.h"
#include "platform/platform.h"

namespace lume::app {

void ErrorBox(const std::string& text, const std::string& caption) {
  platform::ShowMessageBox(text, caption, platform::BoxButtons::Ok, platform::BoxIcon::Error);
}

// Only a Yes answer destroys the main window; any other answer returns with nothing changed.
void InterruptionQuestion(const std::string& text) {
  platform::BoxAnswer answer = platform::ShowMessageBox(text, "中断しますか?", platform::BoxButtons::YesNo,
                                                        platform::BoxIcon::Question);
  if (answer == platform::BoxAnswer::Yes) platform::DestroyMainWindow();
}

// Tests the path that DataPath builds, so `name` is taken relative to the game folder.
bool FileExistsTest(const std::string& name) { return platform::FileExists(DataPath(name)); }

// Plain concatenation with no separator added.
std::string DataPath(const std::string& name) { return Shell.ProgramFolder + name; }

}  // namespace lume::app
