// lume: plays a game folder in a window, or headless for tests and automation.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "platform/user_settings.h"

namespace {

// The window's scale: the one given on the command line, which the user's lume.conf then
// remembers, else the one it remembers, else 1. A settings file that cannot be read or written
// costs the remembering, never the game.
lume::platform::WindowScale ChooseWindowScale(const std::optional<lume::platform::WindowScale>& given) {
  using namespace lume::platform;
  const std::string path = UserSettingsPath();
  if (path.empty()) return given.value_or(WindowScale{});
  std::vector<std::string> warnings;
  UserSettings settings = LoadUserSettings(path, warnings);
  for (const std::string& warning : warnings) LogError("lume: " + warning);
  if (given) {
    if (settings.Get("scale") != FormatWindowScale(*given)) {
      settings.Set("scale", FormatWindowScale(*given));
      if (WriteResult written = SaveUserSettings(path, settings); !written) {
        LogError("lume: cannot write " + path + ": " + written.reason);
      }
    }
    return *given;
  }
  std::optional<std::string> remembered = settings.Get("scale");
  if (!remembered) return WindowScale{};
  std::optional<WindowScale> scale = ParseWindowScale(*remembered);
  if (!scale) LogError("lume: " + path + ": scale takes 1, 2, 3, 4 or fit, not '" + *remembered + "'; using 1");
  return scale.value_or(WindowScale{});
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  lume::app::CommandLine commandLine;
  std::string error;
  if (!lume::app::ParseCommandLine(args, commandLine, error)) {
    lume::platform::LogError("lume: " + error + "\n" + lume::app::UsageText);
    return 2;
  }
  if (commandLine.help) {
    lume::platform::PrintOut(lume::app::UsageText);
    return 0;
  }
  if (commandLine.version) {
    lume::platform::PrintOut(std::string("lume ") + LUME_VERSION + "\n");
    return 0;
  }
  if (!commandLine.headless) commandLine.scale = ChooseWindowScale(commandLine.scale);
  return lume::app::RunProgram(commandLine);
}
