// Sound: the device, the music stream and the six channels.
#pragma once

#include <string>

namespace lume::sound {

// 1 when the device could be opened.
int InitSoundDevice();
void ShutdownSoundDevice();
void StartMusicStream();
void ShutdownMusicStream();
void PauseMusicStream();
void ResumeMusicStream();
// The per-step fades of the channels.
void StepFades();
// The channels' part of the `--state` object.
std::string StateJsonFields();
// True while the given channel plays.
bool ChannelPlaying(int channel);

}  // namespace lume::sound
