// The headless runner's `--state` file: the game's state at exit as one JSON object.
#pragma once

#include <string>

namespace lume::app {

bool WriteStateFile(const std::string& path);
std::string StateJson();

}  // namespace lume::app
