/*
 * Mixes sound without an output device, for the headless runner. Each tick mixes one tick's worth
 * of frames, and the samples may be appended to a capture vector and written to a WAVE file. The
 * file gets a header with zero sizes in Create, then sample data as pieces are mixed, then the
 * real sizes in FinishOutputFile, which Close and the destructor call. After each piece the device
 * waits until the mixer's notifications are handled.
 */
#include "platform/virtual_audio.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/output_file.h"
#include "platform/platform.h"

namespace lume::platform {
namespace {

void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The 44-byte header of a 16-bit stereo 44100 Hz WAVE file holding `dataBytes` of samples.
std::vector<uint8_t> WaveHeader(uint32_t dataBytes) {
  std::vector<uint8_t> header;
  for (char c : std::string("RIFF")) header.push_back(static_cast<uint8_t>(c));
  // The RIFF size counts everything after its own 8 bytes: the remaining 36 header bytes plus the
  // samples.
  PutLittle(header, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) header.push_back(static_cast<uint8_t>(c));
  PutLittle(header, 16, 4);
  PutLittle(header, MixerFormat.formatTag, 2);
  PutLittle(header, MixerFormat.channels, 2);
  PutLittle(header, MixerFormat.samplesPerSecond, 4);
  PutLittle(header, MixerFormat.bytesPerSecond, 4);
  PutLittle(header, MixerFormat.blockAlign, 2);
  PutLittle(header, MixerFormat.bitsPerSample, 2);
  for (char c : std::string("data")) header.push_back(static_cast<uint8_t>(c));
  PutLittle(header, dataBytes, 4);
  return header;
}

// Frames mixed after `ticks` ticks of 33 ms at 44100 Hz.
uint64_t FramesAfterTicks(uint64_t ticks) { return ticks * 14553 / 10; }

}  // namespace

VirtualAudioDevice::~VirtualAudioDevice() { FinishOutputFile(); }

bool VirtualAudioDevice::EnumerateOutputs(std::vector<OutputDeviceInfo>& outputs) {
  outputs.push_back(OutputDeviceInfo{"Virtual output", "lume"});
  return true;
}

bool VirtualAudioDevice::Create() {
  created_ = true;
  ticks_ = 0;
  // The file is opened only when a path is set and it is not already open. A failed open is
  // logged, and mixing goes on without a file.
  if (!outputPath_.empty() && !output_) {
    output_ = OpenOutputFile(outputPath_);
    if (!output_) {
      LogError("lume: cannot write the audio file " + outputPath_);
    } else {
      // The sizes are zero for now; FinishOutputFile patches them once the byte count is known.
      std::vector<uint8_t> header = WaveHeader(0);
      std::fwrite(header.data(), 1, header.size(), output_);
      outputBytes_ = 0;
    }
  }
  return true;
}

void VirtualAudioDevice::Close() {
  created_ = false;
  FinishOutputFile();
}

void VirtualAudioDevice::SetOutputFile(const std::string& path) {
  outputPath_ = path.empty() ? path : AbsolutePath(path);
}

void VirtualAudioDevice::FinishOutputFile() {
  if (!output_) return;
  // The sizes are known only now; a WAVE file holds at most 4 GiB of samples.
  uint32_t dataBytes = outputBytes_ > 0xFFFFFFD0u ? 0xFFFFFFD0u : static_cast<uint32_t>(outputBytes_);
  std::vector<uint8_t> header = WaveHeader(dataBytes);
  std::fseek(output_, 0, SEEK_SET);
  std::fwrite(header.data(), 1, header.size(), output_);
  std::fclose(output_);
  output_ = nullptr;
}

void VirtualAudioDevice::RunFrames(uint32_t frames) {
  // In pieces of at most one tick, each followed by the worker's turn, as ticks would be.
  while (created_ && frames > 0) {
    // 1455 is the number of whole frames in one 33 ms tick at 44100 Hz (1455.3).
    uint32_t piece = std::min<uint32_t>(frames, 1455);
    MixPiece(piece);
    frames -= piece;
  }
}

void VirtualAudioDevice::MixPiece(uint32_t frames) {
  // Two samples per frame, for the stereo format.
  scratch_.resize(static_cast<size_t>(frames) * 2);
  Buffers().Mix(scratch_.data(), frames);
  if (capture_) capture_->insert(capture_->end(), scratch_.begin(), scratch_.end());
  if (output_) {
    // Samples are written little-endian, as the file format wants.
    std::vector<uint8_t> bytes(scratch_.size() * 2);
    for (size_t i = 0; i < scratch_.size(); ++i) {
      bytes[2 * i] = static_cast<uint8_t>(scratch_[i] & 0xFF);
      // The high byte is taken from the sample read as unsigned, so -2 (0xFFFE) is written as FE
      // FF.
      bytes[2 * i + 1] = static_cast<uint8_t>((static_cast<uint16_t>(scratch_[i]) >> 8) & 0xFF);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), output_);
    outputBytes_ += bytes.size();
  }
  // Waits after every piece, so notifications raised by this mix are handled before the next
  // piece.
  Buffers().WaitForNotificationsHandled();
}

void VirtualAudioDevice::RunTick() {
  if (!created_) return;
  // The counts come from running totals, so no fractions are lost: tick 3 to 4 gets 1456 frames
  // (4365 to 5821), most ticks get 1455, and ten ticks add up to 14553.
  uint32_t frames = static_cast<uint32_t>(FramesAfterTicks(ticks_ + 1) - FramesAfterTicks(ticks_));
  ++ticks_;
  MixPiece(frames);
}

VirtualAudioDevice& HeadlessAudioDevice() {
  // Created on the first call and shared by every later one.
  static VirtualAudioDevice device;
  return device;
}

void RunHeadlessAudioTick() { HeadlessAudioDevice().RunTick(); }

}  // namespace lume::platform
