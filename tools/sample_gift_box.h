// The sample game's gift box: its background "sys\giftbox_BG.TIc" and the ten characters'
// portraits "sys\gift_character_flame.TIM" (tools/sample_gift_box.cpp; its buttons are on the
// extra screens' sheet, sample_extras_sheet.h); twelve voices for each character,
// gift/FOLDER/FOLDER_01.wav .. FOLDER_12.wav, and the voice file "gift_voices.txt" naming them,
// made from sample/gift_voices.txt (tools/sample_gift_voices.cpp). The characters and their
// lines are in sample_gift_cast.h.
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Writes the two pictures; refuses them (naming the font package) when the labels' font is
// missing.
bool WriteSampleGiftBox(SampleWriter& writer);

// Writes the 120 voices and the voice file; refuses the voice file when its source cannot be
// read.
bool WriteSampleGiftVoices(SampleWriter& writer);

}  // namespace lume::tools
