// Opening and closing of the trace file (the headless runner's `--trace`).
#pragma once

#include <string>

namespace lume::platform {

bool OpenTrace(const std::string& path);
void CloseTrace();

}  // namespace lume::platform
