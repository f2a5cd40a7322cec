// Shared pieces of the sound tests: a temporary game folder on the headless backend with its
// trace, synthesised signals, and the real sound files that Debian packages ship.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace lume::sound::testing {

// Ogg Vorbis files of the freedesktop sound theme and WAVE files of alsa-utils.
inline const std::string FreedesktopSounds = "/usr/share/sounds/freedesktop/stereo/";
inline const std::string AlsaSounds = "/usr/share/sounds/alsa/";

std::vector<uint8_t> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Interleaved 16-bit stereo frames as little-endian bytes, and back.
std::vector<uint8_t> ToBytes(const std::vector<int16_t>& samples);
std::vector<int16_t> ToSamples(const std::vector<uint8_t>& bytes);

// The 16-bit stereo samples of a ".voi" file as the game plays them; empty when it cannot be
// decoded.
std::vector<int16_t> DecodedVoi(const std::string& path);

// A stereo sine of `frames` frames at `amplitude`, 441 Hz (100 samples a period).
std::vector<int16_t> Sine(uint32_t frames, int16_t amplitude);

// A 44100 Hz stereo 16-bit WAVE file of `samples`.
std::vector<uint8_t> StereoWave(const std::vector<int16_t>& samples);

// A temporary game folder, the headless backend writing its trace there, and the shell's words
// reset (window active, game folder set).
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // Closes the backend's trace and returns its lines of `kind` (the backend stays usable for
  // boxes, but nothing more is traced).
  std::vector<std::string> TraceLines(const std::string& kind);

  std::filesystem::path folder_;
};

}  // namespace lume::sound::testing
