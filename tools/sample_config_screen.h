// The sample game's configuration screen: its background "sys\Config_BG.TIc" and its parts
// sheet "sys\config_parts2.TIM".
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Writes the two pictures; refuses them (naming the font package) when the labels' font is
// missing.
bool WriteSampleConfigScreen(SampleWriter& writer);

}  // namespace lume::tools
