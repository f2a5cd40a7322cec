// The sound device and the music stream as the shell starts and ends them, and the channels'
// part of the `--state` object.
#include "platform/files.h"
#include "platform/trace.h"
#include "sound/sound.h"
#include "sound/sound_objects.h"

namespace lume::sound {

int InitSoundDevice() { return InitSoundDeviceOn(platform::SystemAudioDevice()); }

int InitSoundDeviceOn(platform::AudioDevice& audio) { return TheSoundDevice().Initialize(audio); }

void ShutdownSoundDevice() { TheSoundDevice().Shutdown(); }

// This passes Device(), which is nullptr when the device object could not be created.
void StartMusicStream() { TheMusicStream().InitStream(TheSoundDevice().Device()); }

void ShutdownMusicStream() { TheMusicStream().CloseStream(); }

void PauseMusicStream() { TheMusicStream().PauseTrack(); }

void ResumeMusicStream() { TheMusicStream().ResumeTrack(); }

// The text starts with a comma so that it can be appended inside an already open JSON object; each
// of the six channels gives an object with mode, wasPlaying, name and playing.
std::string StateJsonFields() {
  std::string json = ",\"channels\":[";
  for (int channel = 0; channel < ChannelCount; ++channel) {
    const ChannelState& state = Sound.Channels;
    size_t index = static_cast<size_t>(channel);
    if (channel > 0) json += ",";
    json += "{\"mode\":" + std::to_string(state.mode[index]);
    json += ",\"wasPlaying\":" + std::to_string(state.wasPlaying[index]);
    // The name stops at its first zero byte and is decoded from Shift-JIS before quoting.
    json += ",\"name\":" + platform::JsonQuote(platform::DecodeShiftJis(state.name[index].data()));
    // playing is asked of the channel at this moment, while wasPlaying is the recorded flag.
    json += ",\"playing\":" + std::to_string(IsChannelPlaying(channel)) + "}";
  }
  return json + "]";
}

}  // namespace lume::sound
