#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Assembles sample/title.txt and sample/game.txt into the title and game packages.
bool WriteSampleScripts(SampleWriter& writer);

}  // namespace lume::tools
