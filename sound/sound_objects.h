// The one sound device and the one music stream of the program (local to sound/).
#pragma once

#include "sound/music_stream.h"
#include "sound/sound_device.h"

namespace lume::sound {

SoundDevice& TheSoundDevice();
MusicStream& TheMusicStream();

}  // namespace lume::sound
