// The sample game's event replay background, "sys\ivent_BG.TIc".
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Writes the background; refuses it (naming the font package) when the caption's font is missing.
bool WriteSampleReplayScreen(SampleWriter& writer);

}  // namespace lume::tools
