// GameRandom: the program's own linear congruential generator.
#include "app/app.h"

namespace lume::app {
namespace {
uint32_t g_state = 0;
}

uint32_t GameRandomNext() {
  // Returns state bits 16 to 30, so results lie from 0 to 32767.
  g_state = g_state * 214013u + 2531011u;
  return (g_state >> 16) & 0x7FFFu;
}

uint32_t GameRandomBelow(int32_t bound) {
  // A bound of 0 or less gives 0 without advancing the state.
  if (bound <= 0) return 0;
  return GameRandomNext() % static_cast<uint32_t>(bound);
}

uint32_t GameRandomSeed() { return g_state; }
void SetGameRandomSeed(uint32_t seed) { g_state = seed; }

}  // namespace lume::app
