// The sample game's pictures.
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

bool WriteSamplePictures(SampleWriter& writer);

}  // namespace lume::tools
