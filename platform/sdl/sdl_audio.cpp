// The SDL2 sound device: the default output opened at 44100 Hz, stereo, signed 16-bit (SDL
// converts if the card wants another format), mixed on SDL's audio thread.
#include <SDL.h>

#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/virtual_audio.h"

namespace lume::platform {
namespace {

class SdlAudioDevice final : public AudioDevice {
 public:
  ~SdlAudioDevice() override { Close(); }

  bool EnumerateOutputs(std::vector<OutputDeviceInfo>& outputs) override {
    if (!subsystem_) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
      subsystem_ = true;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    int count = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < count; ++i) {
      const char* name = SDL_GetAudioDeviceName(i, 0);
      outputs.push_back(OutputDeviceInfo{name ? name : "", driver ? driver : ""});
    }
    return true;
  }

  bool Create() override {
    if (!subsystem_) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(MixerRate);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    // 46 ms a period: short enough for an effect to start with its picture (a tick is 33 ms),
    // long enough that the mixing thread wakes about twenty times a second, not forty.
    wanted.samples = 2048;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
      LogError(std::string("lume: cannot open the sound device: ") + SDL_GetError());
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void Close() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }

  bool IsCreated() const override { return device_ != 0; }

 private:
  static void Callback(void* user, Uint8* stream, int length) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    self->Buffers().Mix(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(length) / 4);
  }

  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

AudioDevice& SystemAudioDevice() {
  if (IsHeadless()) return HeadlessAudioDevice();
  static SdlAudioDevice device;
  return device;
}

}  // namespace lume::platform
