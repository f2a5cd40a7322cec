// The sample game's keyword list: its background "sys\keyword_BG.TIc", its sheet
// "sys\key_ive_parts.TIM" and the keyword file "keyword.dat".
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Writes the three files; refuses the pictures (naming the font package) when the labels' font
// is missing, and the keyword file when its source cannot be read or encoded.
bool WriteSampleKeywordScreen(SampleWriter& writer);

}  // namespace lume::tools
