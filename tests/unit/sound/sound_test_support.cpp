/*
 * Shared helpers for the sound tests: raw file reads and writes, conversions between little-endian
 * bytes and 16-bit samples, a looping stereo sine with its WAVE file, and the SoundTest fixture.
 * SetUp makes a temporary folder, starts the headless backend tracing into trace.jsonl inside it,
 * resets the game state and points the program folder there. TearDown closes the backend and
 * deletes the folder. TraceLines filters that trace by kind.
 */
#include "tests/unit/sound/sound_test_support.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "app/app.h"
#include "core/core.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "save/save.h"
#include "sound/riff_wave.h"
#include "sound/sound.h"
#include "sound/voi_decoder.h"

namespace lume::sound::testing {

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that can't be opened yields an empty vector, which tests read as "not installed" and
  // skip.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ToBytes(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> bytes;
  bytes.reserve(samples.size() * 2);
  for (int16_t sample : samples) {
    bytes.push_back(static_cast<uint8_t>(sample & 0xFF));
    // The high byte goes through uint16_t, so a negative sample such as -1 gives 0xFF, 0xFF.
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(sample) >> 8));
  }
  return bytes;
}

std::vector<int16_t> DecodedVoi(const std::string& path) {
  WaveImage image;
  const int32_t length = DecodeVoiToWave(path, 2, image);
  // A decode no longer than the image header yields no samples.
  if (length <= WaveImageHeaderBytes) return {};
  return ToSamples(std::vector<uint8_t>(image.bytes.get() + WaveImageHeaderBytes, image.bytes.get() + length));
}

std::vector<int16_t> ToSamples(const std::vector<uint8_t>& bytes) {
  // An odd trailing byte is dropped by the halving.
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return samples;
}

std::vector<int16_t> Sine(uint32_t frames, int16_t amplitude) {
  std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
  for (uint32_t i = 0; i < frames; ++i) {
    // The wave repeats every 100 frames (i % 100), with the same value on both channels.
    auto value = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * (i % 100) / 100.0)));
    samples[2 * i] = value;
    samples[2 * i + 1] = value;
  }
  return samples;
}

std::vector<uint8_t> StereoWave(const std::vector<int16_t>& samples) {
  return WriteWave(platform::MixerFormat, ToBytes(samples));
}

void SoundTest::SetUp() {
  char pattern[] = "/tmp/lume-sound-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
  platform::HeadlessOptions options;
  options.traceFile = Path("trace.jsonl");
  std::string error;
  ASSERT_TRUE(platform::UseHeadlessBackend(options, error)) << error;
  app::ResetGameState();
  core::Shell.ProgramFolder = folder_.string() + "/";
  core::Shell.WindowActive = 1;
}

void SoundTest::TearDown() {
  platform::ShutdownBackend();
  std::filesystem::remove_all(folder_);
}

std::vector<std::string> SoundTest::TraceLines(const std::string& kind) {
  // The backend is shut down first, so the file is read only after tracing has stopped.
  platform::ShutdownBackend();
  std::ifstream in(Path("trace.jsonl"));
  std::vector<std::string> lines;
  std::string needle = "\"kind\":\"" + kind + "\"";
  for (std::string line; std::getline(in, line);) {
    if (line.find(needle) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

}  // namespace lume::sound::testing
