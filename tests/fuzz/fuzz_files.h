// Files for the targets whose readers take a name rather than bytes: a scratch folder of the
// fuzzing process (never the folder the fuzzer was started in) and whole-file writes into it.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace lume::fuzz {

// A folder of this process, made once per `name`; with a trailing '/'.
inline std::string ScratchFolder(const std::string& name) {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("lume-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(path);
  return path.string() + "/";
}

// Replaces the file at `path` with `bytes`, making its folders.
inline void WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Takes the next `count` bytes of `input` (fewer when it runs out).
inline std::span<const uint8_t> Take(std::span<const uint8_t>& input, size_t count) {
  count = std::min(count, input.size());
  std::span<const uint8_t> piece = input.first(count);
  input = input.subspan(count);
  return piece;
}

// A little-endian length of `width` bytes from the front of `input` (0 when it runs out).
inline size_t TakeLength(std::span<const uint8_t>& input, size_t width) {
  size_t length = 0;
  std::span<const uint8_t> bytes = Take(input, width);
  for (size_t i = 0; i < bytes.size(); ++i) length |= size_t{bytes[i]} << (8 * i);
  return length;
}

}  // namespace lume::fuzz
