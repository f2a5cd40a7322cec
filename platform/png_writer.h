#pragma once

#include <string>

#include "platform/headless_options.h"

namespace lume::platform {

// Writes a bottom-up blue-green-red picture as an RGB PNG, top row first.
bool WritePng(const std::string& path, const FrameView& frame);

}  // namespace lume::platform
