// The sample game's pictures.
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Writes the title picture and the parts sheet; refuses the sheet (naming the font package) when
// the day label's font is missing.
bool WriteSamplePictures(SampleWriter& writer);

}  // namespace lume::tools
