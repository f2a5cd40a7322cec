// The sound's process-wide state: the main thread's sound tables, and the one sound device and
// music stream, which the shell starts and shuts down.
#include "sound/sound.h"
#include "sound/sound_objects.h"

namespace lume::sound {
namespace {
SoundDevice g_device;
MusicStream g_stream;
}  // namespace

SoundTables Sound;

void SoundTables::reset() { *this = SoundTables{}; }

SoundDevice& TheSoundDevice() { return g_device; }
MusicStream& TheMusicStream() { return g_stream; }

void ResetState() { Sound.reset(); }

}  // namespace lume::sound
