// The program's 32-bit linear congruential generator: state = state * 214013 + 2531011
// (modulo 2^32), yielding bits 16..30 of the new state. `GameRandom` is one of them, seeded from
// the clock (or `--seed`); the picture descramblers each seed one of their own per file.
#pragma once

#include <cstdint>

namespace lume::core {

class RandomGenerator {
 public:
  static constexpr uint32_t Multiplier = 214013;
  static constexpr uint32_t Increment = 2531011;

  explicit RandomGenerator(uint32_t seed = 0) : state_(seed) {}
  uint32_t Next() {
    state_ = state_ * Multiplier + Increment;
    return (state_ >> 16) & 0x7FFF;
  }
  // The low 8 bits of the next output: what a descrambler adds to or takes from one byte.
  uint8_t NextByte() { return static_cast<uint8_t>(Next()); }
  uint32_t State() const { return state_; }

 private:
  uint32_t state_;
};

// GameRandom ---------------------------------------------------------------------------------------
uint32_t GameRandomNext();
// 0..bound-1; 0 without a draw when bound <= 0.
uint32_t GameRandomBelow(int32_t bound);
uint32_t GameRandomSeed();
void SetGameRandomSeed(uint32_t seed);

}  // namespace lume::core
