// The services every loader and screen uses: data paths and the file test, and the boxes the
// player answers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lume::core {

// `ProgramFolder` followed by `name`: the full path of a data file, as the system names it.
std::string DataPath(const std::string& name);
// The files the program writes (everything under "data\\" and the unlock tables) are written to
// the game folder, or to `Shell.UserFolder` when it is set; they are read from there first, then
// from the game folder, so a game installed read-only still starts from the files it ships.
std::string SavedFileReadPath(const std::string& name);
std::string SavedFileWritePath(const std::string& name);
// In the game folder a missing folder is not made (the game ships the folders it writes into);
// the per-user folder makes its copy of them as they are needed.
bool SavedFileFoldersMade();
// Sets `Shell.UserFolder` for a game folder that cannot be written: "<name>-<hash>/" in the
// user's data folder, the hash of the game folder's absolute path telling apart two games of
// the same name.
void ChooseSavedFileFolder();

// True when `name`, a name from game data, stays inside the game folder (platform::
// StaysInsideFolder). Every loader refuses a name that does not, as it does a missing file.
bool InsideGameFolder(const std::string& name);
// True when the file (relative to the game folder) can be opened for binary reading; false for
// a name that leaves the game folder.
bool FileExistsTest(const std::string& name);
// True when `text` ends with `suffix`, letters compared without regard to case (how the loaders
// tell file kinds by their names' endings).
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);

// Makes the window follow the full-screen setting `wanted` (1: full screen, 0: a window) when the
// shell's `FullScreenState` says it is not in that state yet.
void ApplyFullScreenSetting(int32_t wanted);

// The error box: a modal box owned by the main window with the error icon and an OK button.
void ErrorBox(const std::string& text, const std::string& caption);
// The error box of a data file that cannot be read: the path, captioned "FILE LOAD ERROR".
void FileLoadErrorBox(const std::string& path);
// Shows the question with the caption "中断しますか?"; Yes ends the program. `text` is UTF-8.
void InterruptionQuestion(const std::string& text);
// Asks "終了しますか" (OK, Cancel): true when the player wants to leave.
bool ExitConfirmation();

}  // namespace lume::core
