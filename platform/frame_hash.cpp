#include "platform/frame_hash.h"

#include <cstring>

namespace lume::platform {

uint64_t FrameHash(const uint8_t* bytes, size_t size) {
  constexpr int Lanes = 16;
  uint32_t lanes[Lanes] = {};
  size_t at = 0;
  for (; at + Lanes * 4 <= size; at += Lanes * 4) {
    uint32_t words[Lanes];
    std::memcpy(words, bytes + at, sizeof words);
    // lane * 31 + word, written as a shift so that plain SSE2 vectorises it.
    for (int i = 0; i < Lanes; ++i) lanes[i] = (lanes[i] << 5) - lanes[i] + words[i];
  }
  uint64_t hash = 0xCBF29CE484222325ull;
  for (uint32_t lane : lanes) hash = (hash ^ lane) * 0x100000001B3ull;
  for (; at < size; ++at) hash = (hash ^ bytes[at]) * 0x100000001B3ull;
  return hash ^ size;
}

}  // namespace lume::platform
