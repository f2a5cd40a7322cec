// The command line: `lume [--scale N|fit] [GAME_DIR]`, `lume --headless [options] GAME_DIR`,
// `lume --record FILE [GAME_DIR]`, `lume --help`, `lume --version`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/headless_options.h"
#include "platform/window_scale.h"

namespace lume::app {

struct CommandLine {
  bool headless = false;
  std::string gameFolder;  // empty: the executable's folder
  std::string recordFile;
  std::string stateFile;
  platform::HeadlessOptions options;
  // Given with --scale: used and remembered in the user's lume.conf. Headless runs ignore it.
  std::optional<platform::WindowScale> scale;
  bool help = false;     // print the usage and exit 0
  bool version = false;  // print the version and exit 0
};

// Parses the arguments after the program name. On a mistake returns false with `error` set.
// --help and --version answer whatever else the line holds.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

extern const char* const UsageText;

}  // namespace lume::app
