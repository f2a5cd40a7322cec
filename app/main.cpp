// lume: plays a game folder in a window, or headless for tests and automation.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  lume::app::CommandLine commandLine;
  std::string error;
  if (!lume::app::ParseCommandLine(args, commandLine, error)) {
    lume::platform::LogError("lume: " + error + "\n" + lume::app::UsageText);
    return 2;
  }
  return lume::app::RunProgram(commandLine);
}
