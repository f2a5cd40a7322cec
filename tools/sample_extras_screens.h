// The sample game's pictures of the CG gallery and the event replay list: their backgrounds
// "sys\CGmode_BG.TIc" and "sys\ivent_BG.TIc" (800 x 600), the button sheet they share
// "sys\gift_button.TIM" (sample_extras_sheet.h) and the gallery's placeholder for pictures not
// unlocked yet, "thumbs\nodate.tim".
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Refuses them (naming the font package) when the labels' font is missing.
bool WriteSampleExtrasScreens(SampleWriter& writer);

}  // namespace lume::tools
