// The sample game's music room: its background "sys\BGM_Src_BG.TIc" and button sheet
// "sys\BGM_button.TIM" (tools/sample_music_room.cpp); its twelve tracks besides the story's
// two, bgm/bgm03.voi .. bgm14.voi, the track file "music_room.txt" made from
// sample/music_room.txt, and "bgm_type.dat" and "bgm_path.dat" (tools/sample_music_tracks.cpp).
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

// Writes the two pictures; refuses them (naming the font package) when the labels' font is
// missing.
bool WriteSampleMusicRoom(SampleWriter& writer);

// Writes the tracks and the three text files; refuses the track file when its source cannot
// be read.
bool WriteSampleMusicTracks(SampleWriter& writer);

}  // namespace lume::tools
