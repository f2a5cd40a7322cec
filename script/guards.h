// Operand guards of the waits and scene transitions (local to script/). Each guards against an
// operand the scenario compiler never writes but that would otherwise make a wait or a
// transition run for ever (the game could not go on), divide by zero or overflow; within the
// operands the compiler writes, none changes a frame.
#pragma once

#include <algorithm>
#include <cstdint>

namespace lume::script {

// A countdown of a negative number of ticks never runs down (the tick counts it further below
// 0), so a negative count waits no tick at all.
inline int32_t WaitableTicks(int32_t ticks) { return std::max(ticks, 0); }

// A fade whose level does not grow (step 0 or below) never completes: it completes at once,
// showing its end picture.
inline bool FadeNeverEnds(int32_t step) { return step <= 0; }

// A slide with a direction byte other than the four, or a speed that does not move it (0 or
// below), never completes: it completes at once, showing its end picture.
inline bool SlideNeverEnds(int32_t direction, int32_t speed) {
  bool known = direction == 0x64 || direction == 0x6C || direction == 0x72 || direction == 0x75;
  return !known || speed <= 0;
}

// The mosaic weight divides by the distance between the start and end sizes. A mosaic-in that
// starts at size 1 or below, or a mosaic-out that ends at size 2 or below, starts at its end
// size, so its first step shows the end picture and completes. A step of 0 or below would
// never reach the end size: it goes there in one step.
inline int32_t MosaicInStart(int32_t start) { return std::max(start, 1); }
inline int32_t MosaicOutEnd(int32_t end) { return std::max(end, 2); }
inline int32_t MosaicStep(int32_t step, int32_t start, int32_t end) {
  if (step > 0) return step;
  int64_t distance = static_cast<int64_t>(end) - start;
  return static_cast<int32_t>(std::min<int64_t>(distance < 0 ? -distance : distance, INT32_MAX));
}

// A sprite's fade of 0 steps takes one step; so does one of fewer (the alpha would never reach
// its end and the sprite would run for ever).
inline int32_t UsableSpriteSteps(int32_t steps) { return std::max(steps, 1); }

}  // namespace lume::script
