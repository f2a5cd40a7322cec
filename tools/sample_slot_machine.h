// The sample game's slot machine: its reel symbols "sys\slot_me.TIM" and its sheet
// "sys\slot_parts.TIM" (the machine, the reel frame and the buttons).
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Writes the two pictures; refuses the sheet (naming the font package) when the labels' font is
// missing.
bool WriteSampleSlotMachine(SampleWriter& writer);

}  // namespace lume::tools
