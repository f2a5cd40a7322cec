// The sample game's sounds, made by the builder:
//   bgm/bgm01.voi, bgm/bgm02.voi   music: short loops (11.4 s and 9.6 s), 44100 Hz stereo
//   se/chime.wav, se/click.wav, se/knock.wav   effects: 22050 Hz mono, played once
//   se/wind.wav                    effect: 44100 Hz stereo, a seamless loop
//   voice/c00_001.voi .. c00_003.voi, voice/c01_001.voi .. c01_003.voi
//                                  voices of characters 0 and 1 (spoken by espeak-ng when it
//                                  was installed at build time, otherwise a synthesised babble)
#pragma once

#include "tools/sample_game.h"

namespace lume::tools {

bool WriteSampleSounds(SampleWriter& writer);

}  // namespace lume::tools
