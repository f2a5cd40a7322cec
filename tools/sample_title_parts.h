// The sample game's title-menu sheet, "sys\Title_parts.TIM".
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Writes the sheet; refuses it (naming the font package) when the labels' font is missing.
bool WriteSampleTitleParts(SampleWriter& writer);

}  // namespace lume::tools
