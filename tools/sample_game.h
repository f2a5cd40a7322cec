// The sample game: every file of its folder, made from the sources in sample/ and from recipes
// in code (pictures and sounds are drawn and synthesised here).
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>

namespace lume::tools {

class SampleWriter {
 public:
  explicit SampleWriter(std::string folder);
  // Writes `name` (with '/' separators) below the folder. False after the first failure. Two
  // threads may write at once.
  bool Write(const std::string& name, std::span<const uint8_t> bytes);
  bool WriteText(const std::string& name, const std::string& text);
  // Writes a file that can be run as a program.
  bool WriteProgram(const std::string& name, std::span<const uint8_t> bytes);
  // Gives up on `name` (a file that cannot be made) for `reason`. Returns false.
  bool Refuse(const std::string& name, const std::string& reason);
  // The first file that failed and why.
  const std::string& FailedFile() const { return failed_; }
  const std::string& FailureReason() const { return reason_; }

 private:
  std::string folder_;
  std::mutex mutex_;
  std::string failed_;
  std::string reason_;
};

bool WriteSampleConfig(SampleWriter& writer);

// Writes the whole sample game; each part of the game adds its files here.
bool BuildSampleGame(SampleWriter& writer);

}  // namespace lume::tools
