// The headless runner's `--state` file: the game's state at exit as one JSON object.
#pragma once

#include <string>

#include "platform/files.h"

namespace lume::app {

[[nodiscard]] platform::WriteResult WriteStateFile(const std::string& path);
std::string StateJson();

}  // namespace lume::app
