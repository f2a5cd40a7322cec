// The sample game's movie and its player:
//   movie/lighthouse.gif   four seconds of the lighthouse at night, its beam sweeping over the
//                          lake (320 x 240, 12.5 frames a second), played once by the story
//   play.bin               the player the game starts: a shell script (sample/play.bin) that
//                          hands the movie to a player program found on the machine
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

bool WriteSampleMovie(SampleWriter& writer);

}  // namespace lume::tools
