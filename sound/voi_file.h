// The `.voi` file: a 32-byte prefix of which only byte 30 means anything (the length of a pad
// that follows, as a signed byte), then an Ogg Vorbis stream.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lume::sound {

inline constexpr size_t VoiPrefixBytes = 32;
inline constexpr size_t VoiPadLengthAt = 30;

struct VoiSplitResult {
  bool ok = false;
  std::string reason;
  size_t streamOffset = 0;  // where the Ogg Vorbis stream starts
};

// Where the stream of a `.voi` file starts: 32 + the signed pad length. A negative pad that would
// place it before the file's start leaves it right after the prefix, where the file position
// stands after the prefix was read.
VoiSplitResult SplitVoi(std::span<const uint8_t> bytes);

// A `.voi` file around `ogg`: a zero prefix with the pad length `pad` (0..127) and `pad` zeros.
std::vector<uint8_t> WrapVoi(std::span<const uint8_t> ogg, int pad);

}  // namespace lume::sound
