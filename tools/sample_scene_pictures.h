// The pictures of the sample game's scenes: backgrounds, characters on the green key and the
// shape of the shaped wipes.
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

bool WriteSampleScenePictures(SampleWriter& writer);

}  // namespace lume::tools
