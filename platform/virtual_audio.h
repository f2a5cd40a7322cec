// The headless sound device: the mixer runs on the main thread, one 33 ms tick of samples per
// tick (14553 frames every ten ticks), so streaming, fades and "is playing" follow the ticks
// exactly. What it mixed can be written to a WAVE file (`--audio-out`).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace lume::platform {

class VirtualAudioDevice final : public AudioDevice {
 public:
  ~VirtualAudioDevice() override;

  bool EnumerateOutputs(std::vector<OutputDeviceInfo>& outputs) override;
  bool Create() override;
  void Close() override;
  bool IsCreated() const override { return created_; }

  // Mixes one tick of samples, then waits until the music worker has handled the notifications
  // the tick raised. Nothing happens while the device is not created.
  void RunTick();
  // Mixes `frames` frames the same way (tests drive the device in frames as well as ticks).
  void RunFrames(uint32_t frames);
  // Every frame mixed from now on is appended to `capture` (interleaved left, right); nullptr
  // stops capturing.
  void Capture(std::vector<int16_t>* capture) { capture_ = capture; }
  // From the next `Create` on, what is mixed is also written to a 44100 Hz stereo 16-bit WAVE
  // file at `path` (made absolute now); empty for none.
  void SetOutputFile(const std::string& path);
  uint64_t TicksRun() const { return ticks_; }

 private:
  void MixPiece(uint32_t frames);
  void FinishOutputFile();

  bool created_ = false;
  uint64_t ticks_ = 0;
  std::vector<int16_t> scratch_;
  std::vector<int16_t>* capture_ = nullptr;
  std::string outputPath_;
  std::FILE* output_ = nullptr;
  uint64_t outputBytes_ = 0;
};

// The virtual device of the headless backend, and its tick (the backend calls it every tick).
VirtualAudioDevice& HeadlessAudioDevice();
void RunHeadlessAudioTick();

}  // namespace lume::platform
