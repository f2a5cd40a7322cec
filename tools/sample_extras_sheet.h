// The sample game's sheet of the extra screens' buttons, "sys\gift_button.TIM".
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Writes the sheet; refuses it (naming the font package) when the labels' font is missing.
bool WriteSampleExtrasSheet(SampleWriter& writer);

}  // namespace lume::tools
