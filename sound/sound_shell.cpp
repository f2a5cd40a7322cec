// The shell's calls into sound. There is no device yet: nothing plays, so the device reports
// itself open and every channel silent.
#include "sound/sound.h"

namespace lume::sound {

int InitSoundDevice() { return 1; }
void ShutdownSoundDevice() {}
void StartMusicStream() {}
void ShutdownMusicStream() {}
void PauseMusicStream() {}
void ResumeMusicStream() {}
void StepFades() {}
bool ChannelPlaying(int) { return false; }
std::string StateJsonFields() { return {}; }

}  // namespace lume::sound
