// The sample game's save and load screens: their backgrounds "sys\Save_bg.TIc" and
// "sys\Load_bg.TIc", and their parts sheet "sys\saveroad_parts2.TIM".
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Writes the three pictures; refuses them (naming the font package) when the labels' font is
// missing.
bool WriteSampleSaveScreens(SampleWriter& writer);

}  // namespace lume::tools
