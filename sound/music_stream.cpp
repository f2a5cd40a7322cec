#include "sound/music_stream.h"

#include <cstring>

#include "platform/read_stream.h"
#include "sound/sound_device.h"
#include "sound/sound_file_errors.h"

namespace lume::sound {

MusicStream::~MusicStream() { CloseStream(); }

int MusicStream::InitStream(platform::AudioDevice* device) {
  if (device_) return -1;
  device_ = device;
  if (!device || !device->IsCreated()) return -2;
  platform::Mixer& mixer = device->Buffers();
  buffer_ = mixer.CreateStreamBuffer(BufferBytes);
  if (buffer_ == platform::NoSoundBuffer) return -2;
  const platform::StreamNotification positions[] = {{0, &events_, StartReached}, {HalfBytes, &events_, HalfReached}};
  if (!mixer.SetNotifications(buffer_, positions)) {
    mixer.ReleaseBuffer(buffer_);
    buffer_ = platform::NoSoundBuffer;
    return -4;
  }
  mixer.FillStreamSilence(buffer_, 0, BufferBytes);
  worker_ = std::thread(&MusicStream::Work, this);
  return 0;
}

// Posting waits until the worker has carried the command out (not merely woken), which keeps
// the order of events and lets the caller rely on the result; the wait blocks, it does not spin.
void MusicStream::Post(StreamCommand command) {
  command_.store(static_cast<int32_t>(command), std::memory_order_relaxed);
  uint32_t sequence = posted_.load(std::memory_order_relaxed) + 1;
  posted_.store(sequence, std::memory_order_release);
  events_.Signal(CommandEvent);
  uint32_t handled = handled_.load(std::memory_order_acquire);
  while (handled != sequence) {
    handled_.wait(handled, std::memory_order_acquire);
    handled = handled_.load(std::memory_order_acquire);
  }
}

void MusicStream::Acknowledge(uint32_t sequence) {
  handled_.store(sequence, std::memory_order_release);
  handled_.notify_all();
}

int MusicStream::OpenTrack(const std::string& path) {
  openFailure_.clear();
  if (!Usable()) return -1;
  // End the current track: stop the buffer at once, let the worker settle, then the decoder
  // and the file are the main thread's.
  device_->Buffers().Stop(buffer_);
  if (playing_.load()) Post(StreamCommand::Stop);
  events_.WaitUntilIdle();
  CloseDecoder();

  std::FILE* file = platform::OpenReadStream(path);
  if (!file) {
    openFailure_ = "cannot be opened";
    return -1;
  }
  name_ = path;
  // The decoder is handed the file from its first byte; it finds the stream behind the prefix.
  if (int opened = ov_open(file, &decoder_, nullptr, 0); opened < 0) {
    platform::CloseReadStream(file);
    openFailure_ = VorbisErrorText(opened);
    return 0;
  }
  bytesSinceOpen_ = 0;
  fileOpen_.store(true);
  return 0;
}

void MusicStream::PlayTrack(int32_t loop) {
  loop_.store(loop);
  if (Usable() && fileOpen_.load()) Post(StreamCommand::Play);
}

void MusicStream::PauseTrack() {
  if (Usable() && fileOpen_.load()) Post(StreamCommand::Pause);
}

void MusicStream::ResumeTrack() {
  if (Usable() && fileOpen_.load()) Post(StreamCommand::Resume);
}

void MusicStream::StopTrack() {
  if (Usable()) Post(StreamCommand::Stop);
}

int32_t MusicStream::GetStreamVolume() const {
  if (buffer_ == platform::NoSoundBuffer) return -1;
  return device_->Buffers().Volume(buffer_) + 10000;
}

void MusicStream::SetStreamVolume(int32_t volume) {
  if (buffer_ != platform::NoSoundBuffer) device_->Buffers().SetVolume(buffer_, AttenuationOf(volume));
}

uint32_t MusicStream::GetStreamStatus() const {
  if (buffer_ == platform::NoSoundBuffer) return 0;
  return device_->Buffers().Status(buffer_);
}

void MusicStream::CloseStream() {
  if (buffer_ != platform::NoSoundBuffer) {
    if (worker_.joinable()) {
      playing_.store(0);
      Post(StreamCommand::Quit);
      worker_.join();
    }
    device_->Buffers().Stop(buffer_);
    device_->Buffers().ReleaseBuffer(buffer_);
    buffer_ = platform::NoSoundBuffer;
  }
  CloseDecoder();
  device_ = nullptr;
}

void MusicStream::CloseDecoder() {
  if (!fileOpen_.load()) return;
  ov_clear(&decoder_);
  fileOpen_.store(false);
}

bool MusicStream::ReopenForLoop() {
  CloseDecoder();
  std::FILE* file = platform::OpenReadStream(name_);
  if (!file) return false;
  if (ov_open(file, &decoder_, nullptr, 0) < 0) {
    platform::CloseReadStream(file);
    return false;
  }
  bytesSinceOpen_ = 0;
  fileOpen_.store(true);
  return true;
}

void MusicStream::EndTrack(std::vector<uint8_t>& staging, uint32_t& held) {
  CloseDecoder();
  std::memset(staging.data() + held, 0, staging.size() - held);
  playing_.store(0);
  countdown_ = 2;
}

// Decodes until more than half a buffer is held. At the end of the track it either starts the
// file again (looping) or ends the track with zeros.
void MusicStream::DecodeInto(std::vector<uint8_t>& staging, uint32_t& held) {
  int bitstream = 0;
  while (held <= HalfBytes) {
    if (!fileOpen_.load()) {
      EndTrack(staging, held);
      return;
    }
    long result = ov_read(&decoder_, reinterpret_cast<char*>(staging.data() + held), DecodeBytes, 0, 2, 1, &bitstream);
    // A gap in the data is skipped; any other damage ends the track as its end would.
    if (result == OV_HOLE) continue;
    if (result <= 0) {
      // A track that ends without having given a single byte since it was opened would start
      // again for ever without playing anything: it ends instead.
      if (loop_.load() == 1 && bytesSinceOpen_ > 0 && ReopenForLoop()) continue;
      EndTrack(staging, held);
      return;
    }
    held += static_cast<uint32_t>(result);
    bytesSinceOpen_ += static_cast<uint32_t>(result);
  }
}

void MusicStream::FillHalf(uint32_t offset, std::vector<uint8_t>& staging, uint32_t& held) {
  platform::Mixer& mixer = device_->Buffers();
  if (playing_.load() != 1) {
    mixer.FillStreamSilence(buffer_, offset, HalfBytes);
    return;
  }
  DecodeInto(staging, held);
  mixer.WriteStream(buffer_, offset, std::span<const uint8_t>(staging.data(), HalfBytes));
  if (held > HalfBytes) {
    std::memmove(staging.data(), staging.data() + HalfBytes, held - HalfBytes);
    held -= HalfBytes;
  } else {
    held = 0;
  }
}

void MusicStream::Work() {
  // The staging area holds decoded bytes not yet copied into the buffer: at most half a buffer
  // plus one decode, allocated once for the worker's life.
  std::vector<uint8_t> staging(BufferBytes);
  uint32_t held = 0;
  platform::Mixer& mixer = device_->Buffers();
  for (;;) {
    int woke = events_.WaitAny();
    bool byCommand = woke == CommandEvent;
    uint32_t offset = woke == StartReached ? HalfBytes : 0;
    StreamCommand command = StreamCommand::Stop;
    uint32_t sequence = 0;
    if (byCommand) {
      sequence = posted_.load(std::memory_order_acquire);
      command = static_cast<StreamCommand>(command_.load(std::memory_order_relaxed));
      // A command supersedes the end of the previous track: a new play must not be stopped by
      // the old track's countdown.
      countdown_ = 0;
    } else if (countdown_ > 0 && --countdown_ == 0) {
      mixer.Stop(buffer_);
      continue;
    }

    if (byCommand) {
      switch (command) {
        case StreamCommand::Quit:
          Acknowledge(sequence);
          return;
        case StreamCommand::Play:
          playing_.store(1);
          if (!mixer.SetPosition(buffer_, 0)) {
            Acknowledge(sequence);
            continue;
          }
          offset = 0;
          held = 0;
          break;
        case StreamCommand::Pause:
          playing_.store(1);
          mixer.Stop(buffer_);
          Acknowledge(sequence);
          continue;
        case StreamCommand::Resume:
          playing_.store(1);
          mixer.Play(buffer_, true);
          Acknowledge(sequence);
          continue;
        case StreamCommand::Stop:
          playing_.store(0);
          mixer.Stop(buffer_);
          Acknowledge(sequence);
          continue;
      }
    }

    FillHalf(offset, staging, held);
    if (byCommand) {
      mixer.SetPosition(buffer_, 0);
      mixer.Play(buffer_, true);
      Acknowledge(sequence);
    }
  }
}

}  // namespace lume::sound
