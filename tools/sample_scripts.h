#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Assembles sample/title.txt and sample/game.txt into the title and game packages, and builds the
// game package's unlock tables from sample/tables.txt.
bool WriteSampleScripts(SampleWriter& writer);

}  // namespace lume::tools
