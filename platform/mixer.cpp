// The mixer: a fixed table of buffers shared with the mixing thread through atomic words only.
// A buffer's samples are written before it is published and never change while it is in the
// table (the streaming buffer's frames are atomic words, so the music worker can write one half
// while the other plays). Releasing waits for a mix that may still read the buffer to end.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio.h"

namespace lume::platform {
namespace {

constexpr uint32_t BytesPerFrame = 4;
constexpr uint32_t ChunkFrames = 512;

// Gain in 1/65536 for every attenuation 0..10000 hundredths of a decibel; full volume is
// exactly 65536, so unattenuated samples pass unchanged.
const std::array<int32_t, 10001>& GainTable() {
  static const std::array<int32_t, 10001> table = [] {
    std::array<int32_t, 10001> gains{};
    for (int i = 0; i < 10000; ++i) {
      gains[i] = static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, -i / 2000.0)));
    }
    gains[10000] = 0;
    return gains;
  }();
  return table;
}

int16_t Clamp16(int32_t value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

uint32_t PackFrame(int16_t left, int16_t right) {
  return static_cast<uint16_t>(left) | (static_cast<uint32_t>(static_cast<uint16_t>(right)) << 16);
}

}  // namespace

struct Mixer::Buffer {
  bool stream = false;
  uint32_t frames = 0;
  std::vector<int16_t> samples;                           // static: interleaved, never changed
  std::unique_ptr<std::atomic<uint32_t>[]> streamFrames;  // streaming: left | right << 16
  std::array<StreamNotification, MaxNotifications> notifications{};
  int notificationCount = 0;  // changed only while stopped
  std::atomic<bool> playing{false};
  std::atomic<bool> looping{false};
  std::atomic<uint32_t> position{0};  // frames
  std::atomic<int32_t> attenuation{AttenuationFull};
};

Mixer::Mixer() { GainTable(); }

Mixer::~Mixer() = default;

Mixer::Buffer* Mixer::Find(SoundBufferId id) const {
  if (id < 0 || id >= BufferCount) return nullptr;
  return buffers_[id].get();
}

SoundBufferId Mixer::Publish(std::unique_ptr<Buffer> buffer) {
  for (int i = 0; i < BufferCount; ++i) {
    if (buffers_[i]) continue;
    buffers_[i] = std::move(buffer);
    inUse_[i].store(true, std::memory_order_seq_cst);
    return i;
  }
  return NoSoundBuffer;
}

SoundBufferId Mixer::CreateStaticBuffer(const WaveFormat& format, std::span<const uint8_t> samples) {
  std::vector<int16_t> converted = ConvertToMixerFormat(format, samples);
  if (converted.size() < 2) return NoSoundBuffer;
  auto buffer = std::make_unique<Buffer>();
  buffer->frames = static_cast<uint32_t>(converted.size() / 2);
  buffer->samples = std::move(converted);
  return Publish(std::move(buffer));
}

SoundBufferId Mixer::CreateStreamBuffer(uint32_t bytes) {
  uint32_t frames = bytes / BytesPerFrame;
  if (frames == 0 || bytes % BytesPerFrame != 0) return NoSoundBuffer;
  auto buffer = std::make_unique<Buffer>();
  buffer->stream = true;
  buffer->frames = frames;
  buffer->streamFrames = std::make_unique<std::atomic<uint32_t>[]>(frames);
  for (uint32_t i = 0; i < frames; ++i) buffer->streamFrames[i].store(0, std::memory_order_relaxed);
  return Publish(std::move(buffer));
}

bool Mixer::SetNotifications(SoundBufferId id, std::span<const StreamNotification> notifications) {
  Buffer* buffer = Find(id);
  if (!buffer || !buffer->stream || buffer->playing.load() || notifications.size() > MaxNotifications) return false;
  for (const StreamNotification& notification : notifications) {
    if (notification.offset / BytesPerFrame >= buffer->frames || !notification.events || notification.index < 0 ||
        notification.index >= EventSet::MaxEvents) {
      return false;
    }
  }
  std::copy(notifications.begin(), notifications.end(), buffer->notifications.begin());
  buffer->notificationCount = static_cast<int>(notifications.size());
  return true;
}

void Mixer::ReleaseBuffer(SoundBufferId id) {
  if (!Find(id)) return;
  buffers_[id]->playing.store(false);
  inUse_[id].store(false, std::memory_order_seq_cst);
  // A mix that began before the store above may still read the buffer: wait for it to end.
  uint32_t epoch = mixEpoch_.load(std::memory_order_seq_cst);
  if (epoch & 1) {
    while (mixEpoch_.load(std::memory_order_acquire) == epoch) mixEpoch_.wait(epoch, std::memory_order_acquire);
  }
  buffers_[id].reset();
}

bool Mixer::Play(SoundBufferId id, bool looping) {
  Buffer* buffer = Find(id);
  if (!buffer) return false;
  buffer->looping.store(looping);
  buffer->playing.store(true, std::memory_order_release);
  return true;
}

void Mixer::Stop(SoundBufferId id) {
  if (Buffer* buffer = Find(id)) buffer->playing.store(false);
}

bool Mixer::SetPosition(SoundBufferId id, uint32_t byteOffset) {
  Buffer* buffer = Find(id);
  if (!buffer || byteOffset / BytesPerFrame >= buffer->frames) return false;
  buffer->position.store(byteOffset / BytesPerFrame);
  return true;
}

uint32_t Mixer::Position(SoundBufferId id) const {
  Buffer* buffer = Find(id);
  return buffer ? buffer->position.load() * BytesPerFrame : 0;
}

void Mixer::SetVolume(SoundBufferId id, int32_t attenuation) {
  if (Buffer* buffer = Find(id)) buffer->attenuation.store(std::clamp(attenuation, AttenuationSilent, AttenuationFull));
}

int32_t Mixer::Volume(SoundBufferId id) const {
  Buffer* buffer = Find(id);
  return buffer ? buffer->attenuation.load() : AttenuationSilent;
}

uint32_t Mixer::Status(SoundBufferId id) const {
  Buffer* buffer = Find(id);
  if (!buffer || !buffer->playing.load()) return 0;
  return BufferPlaying | (buffer->looping.load() ? BufferLooping : 0);
}

uint32_t Mixer::Size(SoundBufferId id) const {
  Buffer* buffer = Find(id);
  return buffer ? buffer->frames * BytesPerFrame : 0;
}

bool Mixer::WriteStream(SoundBufferId id, uint32_t offset, std::span<const uint8_t> bytes) {
  Buffer* buffer = Find(id);
  if (!buffer || !buffer->stream || offset % BytesPerFrame != 0 || bytes.size() % BytesPerFrame != 0) return false;
  uint32_t first = offset / BytesPerFrame;
  size_t count = bytes.size() / BytesPerFrame;
  if (first > buffer->frames || count > buffer->frames - first) return false;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* frame = bytes.data() + i * BytesPerFrame;
    uint32_t word = frame[0] | (frame[1] << 8) | (frame[2] << 16) | (static_cast<uint32_t>(frame[3]) << 24);
    buffer->streamFrames[first + i].store(word, std::memory_order_relaxed);
  }
  return true;
}

bool Mixer::FillStreamSilence(SoundBufferId id, uint32_t offset, uint32_t bytes) {
  Buffer* buffer = Find(id);
  if (!buffer || !buffer->stream || offset % BytesPerFrame != 0 || bytes % BytesPerFrame != 0) return false;
  uint32_t first = offset / BytesPerFrame;
  uint32_t count = bytes / BytesPerFrame;
  if (first > buffer->frames || count > buffer->frames - first) return false;
  for (uint32_t i = 0; i < count; ++i) buffer->streamFrames[first + i].store(PackFrame(0, 0), std::memory_order_relaxed);
  return true;
}

void Mixer::MixBuffer(Buffer& buffer, int32_t* accumulator, uint32_t frames) {
  const uint32_t start = buffer.position.load(std::memory_order_acquire);
  const int32_t gain = GainTable()[-buffer.attenuation.load(std::memory_order_relaxed)];
  const bool looping = buffer.looping.load(std::memory_order_relaxed);
  uint32_t position = start;
  bool ended = false;
  uint32_t done = 0;
  while (done < frames) {
    if (position >= buffer.frames) {
      if (!looping) {
        ended = true;
        break;
      }
      position = 0;
    }
    uint32_t run = std::min(frames - done, buffer.frames - position);
    int32_t* out = accumulator + 2 * done;
    if (buffer.stream) {
      // A notification is raised when the play position reaches its offset, once the frames in
      // front of it have been mixed: a run stops at the next offset, so the worker that the
      // notification wakes can never refill frames that are still to be played.
      for (int n = 0; n < buffer.notificationCount; ++n) {
        const StreamNotification& notification = buffer.notifications[n];
        uint32_t at = notification.offset / BytesPerFrame;
        if (at > position && at < position + run) run = at - position;
      }
      for (int n = 0; n < buffer.notificationCount; ++n) {
        const StreamNotification& notification = buffer.notifications[n];
        if (notification.offset / BytesPerFrame != position) continue;
        notification.events->Signal(notification.index);
        if (signalledCount_ < static_cast<int>(signalled_.size())) signalled_[signalledCount_++] = notification.events;
      }
      for (uint32_t i = 0; i < run; ++i) {
        uint32_t word = buffer.streamFrames[position + i].load(std::memory_order_relaxed);
        out[2 * i] += (static_cast<int16_t>(word & 0xFFFF) * gain) >> 16;
        out[2 * i + 1] += (static_cast<int16_t>(word >> 16) * gain) >> 16;
      }
    } else {
      const int16_t* in = buffer.samples.data() + 2 * position;
      for (uint32_t i = 0; i < 2 * run; ++i) out[i] += (in[i] * gain) >> 16;
    }
    position += run;
    done += run;
  }
  if (position >= buffer.frames && !looping) ended = true;
  uint32_t expected = start;
  if (ended) {
    // A one-shot sound that reached its end stops and goes back to its start; a stop or a new
    // position from the game in the meantime wins.
    bool wasPlaying = true;
    buffer.playing.compare_exchange_strong(wasPlaying, false);
    buffer.position.compare_exchange_strong(expected, 0);
  } else {
    buffer.position.compare_exchange_strong(expected, position);
  }
}

void Mixer::Mix(int16_t* out, uint32_t frames) {
  mixEpoch_.fetch_add(1, std::memory_order_seq_cst);
  signalledCount_ = 0;
  int32_t accumulator[2 * ChunkFrames];
  for (uint32_t done = 0; done < frames;) {
    uint32_t count = std::min(ChunkFrames, frames - done);
    std::memset(accumulator, 0, sizeof(int32_t) * 2 * count);
    for (int i = 0; i < BufferCount; ++i) {
      if (!inUse_[i].load(std::memory_order_seq_cst)) continue;
      Buffer& buffer = *buffers_[i];
      if (buffer.playing.load(std::memory_order_acquire)) MixBuffer(buffer, accumulator, count);
    }
    for (uint32_t i = 0; i < 2 * count; ++i) out[2 * done + i] = Clamp16(accumulator[i]);
    done += count;
  }
  mixEpoch_.fetch_add(1, std::memory_order_release);
  mixEpoch_.notify_all();
}

void Mixer::WaitForNotificationsHandled() {
  for (int i = 0; i < signalledCount_; ++i) {
    if (std::find(signalled_.begin(), signalled_.begin() + i, signalled_[i]) != signalled_.begin() + i) continue;
    signalled_[i]->WaitUntilIdle();
  }
  signalledCount_ = 0;
}

}  // namespace lume::platform
