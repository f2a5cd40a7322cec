// The command line: `lume [GAME_DIR]`, `lume --headless [options] GAME_DIR`,
// `lume --record FILE [GAME_DIR]`.
#pragma once

#include <string>
#include <vector>

#include "platform/headless_options.h"

namespace lume::app {

struct CommandLine {
  bool headless = false;
  std::string gameFolder;  // empty: the executable's folder
  std::string recordFile;
  std::string stateFile;
  platform::HeadlessOptions options;
};

// Parses the arguments after the program name. On a mistake returns false with `error` set.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

extern const char* const UsageText;

}  // namespace lume::app
