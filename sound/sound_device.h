// The sound device: the one object through which the system plays sounds. It opens the output,
// and keeps 40 buffer slots, each holding one whole sound (an effect or a voice) loaded from a
// RIFF WAVE file or from a WAVE image in memory. The channels use slots 1 to 5; the music
// stream borrows the device to make its own streaming buffer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "sound/sound.h"

namespace lume::sound {

// A `VolumeValue` (0..10000) reaches a buffer as the attenuation value - 10000.
inline constexpr int32_t AttenuationOf(int32_t volume) { return volume - 10000; }

// The largest RIFF WAVE file loaded into an effect or voice buffer (about six minutes of
// 44.1 kHz stereo 16-bit sound); a larger one is refused from its size.
inline constexpr uint64_t WaveFileLimit = 64u << 20;

class SoundDevice {
 public:
  static constexpr int SlotCount = 40;
  static constexpr int MaxOutputDevices = 10;
  static constexpr size_t DeviceTextBytes = 64;

  struct OutputDeviceList {
    int8_t count = 0;
    std::array<std::string, MaxOutputDevices> description;
    std::array<std::string, MaxOutputDevices> module;
  };

  // Opens `audio` in the system's steps; each failed step shows its box and returns 0.
  int Initialize(platform::AudioDevice& audio);
  int LoadWaveFile(int slot, const std::string& path);
  int LoadWaveImage(int slot, std::span<const uint8_t> image);
  void FreeSlot(int slot);
  void PlaySlot(int slot, int32_t mode, int32_t volume);
  void ResumeSlot(int slot, int32_t volume);
  void StopSlot(int slot);
  void SetSlotVolume(int slot, int32_t volume);
  // -1 when the slot is not loaded.
  int32_t GetSlotVolume(int slot) const;
  // The buffer's status bits (bit 0: playing), 0 when the slot is not loaded.
  uint32_t GetSlotStatus(int slot) const;
  void Shutdown();
  // The opened device, or nullptr when it could not be created.
  platform::AudioDevice* Device() const { return device_; }
  const OutputDeviceList& Outputs() const { return outputs_; }

 private:
  enum class Source { File, Memory };
  int Load(int slot, std::span<const uint8_t> bytes, Source source, const std::string& path);
  bool Loaded(int slot) const;
  bool ShowEmptySlotBox(int slot) const;

  platform::AudioDevice* device_ = nullptr;
  std::array<std::optional<std::vector<uint8_t>>, SlotCount> slotData_;
  std::array<platform::SoundBufferId, SlotCount> slotBuffer_ = MakeEmptyBuffers();
  std::array<int32_t, SlotCount> slotMode_{};
  OutputDeviceList outputs_;
  platform::WaveFormat format_;

  static std::array<platform::SoundBufferId, SlotCount> MakeEmptyBuffers() {
    std::array<platform::SoundBufferId, SlotCount> buffers;
    buffers.fill(platform::NoSoundBuffer);
    return buffers;
  }
};

}  // namespace lume::sound
