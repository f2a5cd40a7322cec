// Sound output: one device that mixes sound buffers at 44100 Hz, stereo, signed 16-bit, as the
// system's sound device expects of its platform. Buffers are either static (one whole sound,
// converted to the mixer's format when it is made) or the streaming buffer (a circular buffer
// the music worker writes ahead of the play cursor, with notifications as the cursor passes
// given offsets). Volumes are attenuations in hundredths of a decibel, 0 (full) to -10000
// (silence).
//
// Two devices implement it: the SDL2 audio device (a real sound card, mixed on SDL's audio
// thread) and the headless virtual device (mixed on the main thread, exactly one tick of samples
// per tick). The mixer itself never allocates, locks or waits for the game.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/event_set.h"

namespace lume::platform {

// The format record of a RIFF WAVE file (18 bytes on disk).
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
  bool operator==(const WaveFormat&) const = default;
};

inline constexpr uint16_t WaveFormatPcm = 1;
// The mixer's format: PCM, 2 channels, 44100 samples per second, 16 bits.
inline constexpr WaveFormat MixerFormat{WaveFormatPcm, 2, 44100, 176400, 4, 16, 0};
inline constexpr uint32_t MixerRate = 44100;

// Status bits of a buffer.
inline constexpr uint32_t BufferPlaying = 1;
inline constexpr uint32_t BufferLooping = 4;

inline constexpr int32_t AttenuationFull = 0;
inline constexpr int32_t AttenuationSilent = -10000;

using SoundBufferId = int32_t;
inline constexpr SoundBufferId NoSoundBuffer = -1;

// The streaming buffer signals event `index` of `events` whenever the play cursor passes the
// byte `offset` (including when playback starts there).
struct StreamNotification {
  uint32_t offset = 0;
  EventSet* events = nullptr;
  int index = 0;
};

struct OutputDeviceInfo {
  std::string description;
  std::string module;
};

// The buffers and their mixing. Every operation but `Mix` runs on the game's threads; `Mix`
// runs on the device's mixing thread (or the main thread, headless).
class Mixer {
 public:
  static constexpr int BufferCount = 64;
  static constexpr int MaxNotifications = 4;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // A static buffer holding `samples` of `format`; other formats than the mixer's are converted
  // now. `NoSoundBuffer` when the format cannot be played, the data holds no whole sample frame,
  // or every buffer is in use.
  SoundBufferId CreateStaticBuffer(const WaveFormat& format, std::span<const uint8_t> samples);
  // A streaming buffer of `bytes` (whole frames of the mixer's format), silent at first.
  SoundBufferId CreateStreamBuffer(uint32_t bytes);
  // Sets the notifications of a stopped streaming buffer; false when it plays, is not a
  // streaming buffer, or an offset lies outside it.
  bool SetNotifications(SoundBufferId id, std::span<const StreamNotification> notifications);
  // Stops and frees the buffer. Waits, when needed, until the mixing thread no longer reads it.
  void ReleaseBuffer(SoundBufferId id);

  // Starts playing from the current position; a looping buffer wraps at its end, a one-shot
  // buffer stops there and goes back to its start.
  bool Play(SoundBufferId id, bool looping);
  // Stops; the position is kept.
  void Stop(SoundBufferId id);
  bool SetPosition(SoundBufferId id, uint32_t byteOffset);
  uint32_t Position(SoundBufferId id) const;
  // Attenuation in hundredths of a decibel, clamped to -10000..0.
  void SetVolume(SoundBufferId id, int32_t attenuation);
  int32_t Volume(SoundBufferId id) const;
  uint32_t Status(SoundBufferId id) const;
  // Size in bytes of the mixer-format samples.
  uint32_t Size(SoundBufferId id) const;

  // Writes into a streaming buffer (mixer-format bytes, whole frames) while it may be playing;
  // the part being written must not be the part being played.
  bool WriteStream(SoundBufferId id, uint32_t offset, std::span<const uint8_t> bytes);
  bool FillStreamSilence(SoundBufferId id, uint32_t offset, uint32_t bytes);

  // Mixes `frames` stereo frames of every playing buffer into `out`.
  void Mix(int16_t* out, uint32_t frames);
  // Waits until every waiter signalled by the last `Mix` has handled its notifications (the
  // virtual device does this after each tick, so that streaming is deterministic).
  void WaitForNotificationsHandled();

 private:
  struct Buffer;
  Buffer* Find(SoundBufferId id) const;
  SoundBufferId Publish(std::unique_ptr<Buffer> buffer);
  void MixBuffer(Buffer& buffer, int32_t* accumulator, uint32_t frames);

  std::array<std::unique_ptr<Buffer>, BufferCount> buffers_;
  std::array<std::atomic<bool>, BufferCount> inUse_{};
  std::atomic<uint32_t> mixEpoch_{0};
  std::array<EventSet*, BufferCount * MaxNotifications> signalled_{};
  int signalledCount_ = 0;
};

// The device. Opening runs in the steps the system's sound device takes, each of which can fail
// on its own: enumerate the outputs, create the device, set cooperation, set the speakers, make
// the primary buffer, set the primary format.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual bool EnumerateOutputs(std::vector<OutputDeviceInfo>& outputs) = 0;
  virtual bool Create() = 0;
  virtual bool SetCooperation() { return IsCreated(); }
  virtual bool SetSpeakerConfig(uint32_t) { return IsCreated(); }
  virtual bool CreatePrimaryBuffer() { return IsCreated(); }
  // Only the mixer's own format is accepted.
  virtual bool SetPrimaryFormat(const WaveFormat& format) { return IsCreated() && format == MixerFormat; }
  // Stops mixing and closes the device. Buffers belong to whoever made them and stay valid.
  virtual void Close() = 0;
  virtual bool IsCreated() const = 0;

  Mixer& Buffers() { return mixer_; }

 private:
  Mixer mixer_;
};

// The device of the running backend: the SDL2 audio device, or the virtual one when headless.
AudioDevice& SystemAudioDevice();

// Converts `samples` of `format` to the mixer's format; empty when the format is not playable.
std::vector<int16_t> ConvertToMixerFormat(const WaveFormat& format, std::span<const uint8_t> samples);

}  // namespace lume::platform
