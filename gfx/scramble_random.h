// The generator behind the scrambled picture files: one 32-bit state, stepped as
// state = state * 214013 + 2531011 (modulo 2^32), yielding bits 16..30 of the new state. The
// descramblers use the low 8 bits of each output. It is separate from `GameRandom`; every
// reader seeds its own before use, so nothing carries over from one file to the next.
#pragma once

#include <cstdint>

namespace lume::gfx {

inline constexpr uint32_t ScrambleMultiplier = 214013;
inline constexpr uint32_t ScrambleIncrement = 2531011;

class ScrambleRandom {
 public:
  explicit ScrambleRandom(uint32_t seed) : state_(seed) {}
  uint32_t Next() {
    state_ = state_ * ScrambleMultiplier + ScrambleIncrement;
    return (state_ >> 16) & 0x7FFF;
  }
  // The low 8 bits of the next output: what is added to or taken from one byte.
  uint8_t NextByte() { return static_cast<uint8_t>(Next()); }
  uint32_t State() const { return state_; }

 private:
  uint32_t state_;
};

}  // namespace lume::gfx
