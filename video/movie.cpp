// The movie command. The game stands still while the player runs: the main thread waits for it,
// so no frame is composed or presented and no input is read, while the tick keeps counting the
// countdowns down and the music worker keeps the music going.
#include "core/core.h"
#include "platform/command_line_words.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "save/save.h"
#include "video/video.h"

namespace lume::video {
namespace {

// Full screen is left for the player's own window. The configuration's setting, not the state of
// the moment, decides both the leaving and the coming back.
int32_t FullScreenSetting() { return save::System.ConfigValues[save::ConfigFullScreen]; }

void LeaveFullScreen() {
  if (FullScreenSetting() == 0) return;
  core::Shell.FullScreenState = 0;
  platform::SetFullScreen(false);
}

void ReenterFullScreen() {
  int32_t setting = FullScreenSetting();
  if (setting == 0) return;
  core::Shell.FullScreenState = setting;
  platform::SetFullScreen(true);
}

// Where the player is looked for before PATH: the program's own folder, then the game folder.
std::vector<std::string> PlayerFolders() {
  std::vector<std::string> folders{platform::ExecutableFolder()};
  if (core::Shell.ProgramFolder != folders.front()) folders.push_back(core::Shell.ProgramFolder);
  return folders;
}

}  // namespace

int PlayMovie(std::string_view argument) {
  // The player is a program of this system and reads its arguments as UTF-8. The line is split
  // only after decoding, as a Shift-JIS character's second byte may be a backslash.
  std::string text = platform::DecodeShiftJis(argument);
  if (argument.size() > MaxMovieArgument) {
    platform::Trace("movie", {{"argument", text}, {"refused", std::string("longer than 250 bytes")}});
    platform::LogError("lume: the movie \"" + text + "\" is not played: its name is longer than 250 bytes");
    return 0;
  }
  platform::Trace("movie", {{"argument", text}});
  std::vector<std::string> words = platform::SplitCommandLine("play.bin " + text);
  LeaveFullScreen();
  platform::HideMainWindow();
  platform::ProgramRun run = platform::RunProgram(words, PlayerFolders());
  platform::RestoreMainWindow();
  ReenterFullScreen();
  if (!run.started) platform::LogError("lume: the movie player play.bin cannot be started: " + run.reason);
  return run.started ? 1 : 0;
}

}  // namespace lume::video
