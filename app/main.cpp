// lume: plays a game folder in a window, or headless for tests and automation.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  lume::app::CommandLine commandLine;
  std::string error;
  if (!lume::app::ParseCommandLine(args, commandLine, error)) {
    std::fprintf(stderr, "lume: %s\n%s", error.c_str(), lume::app::UsageText);
    return 2;
  }
  return lume::app::RunProgram(commandLine);
}
