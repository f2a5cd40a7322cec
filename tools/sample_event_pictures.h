// The sample game's event pictures as the CG gallery finds them: "cg\<stem>.tic" and its
// variants "cg\<stem>a.tic".."cg\<stem>d.tic" (those that exist), and for each picture its two
// 120 x 90 thumbnails, "thumbs\color\<stem>-2.tic" and the grey "thumbs\mono\<stem>-1.tic".
// The ".cg" table that places them on the gallery's pages comes with the story that unlocks them.
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

bool WriteSampleEventPictures(SampleWriter& writer);

}  // namespace lume::tools
