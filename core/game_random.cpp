// GameRandom: the program's generator for the script and the screens.
#include "core/random_generator.h"

namespace lume::core {
namespace {
RandomGenerator g_gameRandom;
}

uint32_t GameRandomNext() { return g_gameRandom.Next(); }

uint32_t GameRandomBelow(int32_t bound) {
  if (bound <= 0) return 0;
  return GameRandomNext() % static_cast<uint32_t>(bound);
}

uint32_t GameRandomSeed() { return g_gameRandom.State(); }
void SetGameRandomSeed(uint32_t seed) { g_gameRandom = RandomGenerator(seed); }

}  // namespace lume::core
