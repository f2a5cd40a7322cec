// The pictures of the sample game's scenes: backgrounds and the shape of the shaped wipes.
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

bool WriteSampleScenePictures(SampleWriter& writer);

}  // namespace lume::tools
