// The music stream: one `.voi` file decoded a piece at a time into a two-second circular
// buffer. A worker thread refills the half that has just been played whenever the buffer
// signals that its play cursor reached offset 0 or the middle, and carries out the commands the
// main thread posts (play, pause, resume, stop, quit); each caller waits until its command has
// been carried out.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/event_set.h"

namespace lume::sound {

enum class StreamCommand : int32_t { Play = 0, Pause = 2, Resume = 3, Stop = 4, Quit = 6 };

class MusicStream {
 public:
  static constexpr uint32_t BufferBytes = 352800;  // two seconds
  static constexpr uint32_t HalfBytes = BufferBytes / 2;
  static constexpr uint32_t DecodeBytes = 4096;

  MusicStream() = default;
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // 0 ok; -1 already initialised; -2 no device or no buffer; -4 notifications refused.
  int InitStream(platform::AudioDevice* device);
  // Ends the current track and opens `path` (not yet playing): 0, or -1 when it cannot be opened.
  int OpenTrack(const std::string& path);
  // Why the last `OpenTrack` left no track to play (the file cannot be opened, or the decoder
  // refuses it); empty when it opened one, or when there is no stream to play on.
  const std::string& OpenFailure() const { return openFailure_; }
  void PlayTrack(int32_t loop);
  void PauseTrack();
  void ResumeTrack();
  void StopTrack();
  // `VolumeValue`, or -1 without a buffer.
  int32_t GetStreamVolume() const;
  void SetStreamVolume(int32_t volume);
  // The buffer's status bits (bit 0: playing), 0 without a buffer.
  uint32_t GetStreamStatus() const;
  // Ends the worker and releases the buffer and the file.
  void CloseStream();

  // For measurements: how often the worker woke.
  uint64_t WorkerWakeUps() const { return events_.WakeUps(); }

 private:
  // Events of the worker, in the order a wait prefers them.
  enum Event { CommandEvent = 0, StartReached = 1, HalfReached = 2 };

  bool Usable() const { return buffer_ != platform::NoSoundBuffer && worker_.joinable(); }
  void Post(StreamCommand command);
  void Acknowledge(uint32_t sequence);
  void Work();
  void FillHalf(uint32_t offset, std::vector<uint8_t>& staging, uint32_t& held);
  void DecodeInto(std::vector<uint8_t>& staging, uint32_t& held);
  void EndTrack(std::vector<uint8_t>& staging, uint32_t& held);
  bool ReopenForLoop();
  void CloseDecoder();

  platform::AudioDevice* device_ = nullptr;
  platform::SoundBufferId buffer_ = platform::NoSoundBuffer;
  platform::EventSet events_;
  std::thread worker_;

  // Shared with the worker.
  std::atomic<int32_t> command_{0};
  std::atomic<uint32_t> posted_{0};
  std::atomic<uint32_t> handled_{0};
  std::atomic<int32_t> playing_{0};
  std::atomic<int32_t> loop_{0};
  std::atomic<bool> fileOpen_{false};

  // The worker's while a track plays; the main thread's only while the worker is idle.
  OggVorbis_File decoder_{};
  std::string name_;
  int32_t countdown_ = 0;
  uint32_t bytesSinceOpen_ = 0;

  // The main thread's alone.
  std::string openFailure_;
};

}  // namespace lume::sound
