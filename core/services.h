// The services every loader and screen uses: data paths and the file test, and the boxes the
// player answers.
#pragma once

#include <string>
#include <string_view>

namespace lume::core {

// `ProgramFolder` followed by `name`: the full path of a data file, as the system names it.
std::string DataPath(const std::string& name);
// True when the file (relative to the game folder) can be opened for binary reading.
bool FileExistsTest(const std::string& name);
// True when `text` ends with `suffix`, letters compared without regard to case (how the loaders
// tell file kinds by their names' endings).
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);

// The error box: a modal box owned by the main window with the error icon and an OK button.
void ErrorBox(const std::string& text, const std::string& caption);
// The error box of a data file that cannot be read: the path, captioned "FILE LOAD ERROR".
void FileLoadErrorBox(const std::string& path);
// Shows the question with the caption "中断しますか?"; Yes ends the program. `text` is UTF-8.
void InterruptionQuestion(const std::string& text);
// Asks "終了しますか" (OK, Cancel): true when the player wants to leave.
bool ExitConfirmation();

}  // namespace lume::core
