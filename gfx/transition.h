// The four full-screen wipes. Each takes the picture before (A), the picture after (B) and the
// target, all 800 x 600; a call with a start argument sets up the shared `TransitionState` and
// draws nothing (returns 0), and every following step call advances the wipe, draws one whole
// frame into the target and returns the done flag. Once done, a step goes on drawing B and
// returning 1. A weight w is the share of B: target = (B * w + A * (256 - w)) / 256 per byte.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/canvas.h"

namespace lume::gfx {

inline constexpr int TransitionWeightCount = 2400;
inline constexpr int TransitionEdgeCount = 800;

// Directions of a running wipe.
enum TransitionMode : int32_t {
  DownwardOrRightward = 0,
  UpwardOrLeftward = 1,
};

// One record shared by all wipes (only one runs at a time). Starting a wipe overwrites it; a
// step without a start runs on whatever it holds.
struct TransitionStateRecord {
  int32_t progress = 0;   // advanced by speed at the start of every step
  int32_t speed = 0;
  int32_t mode = DownwardOrRightward;
  int32_t done = 0;       // set by the step that finds the wipe complete, cleared only by a start
  int32_t bandSize = 0;   // mask height or width (mask wipes), band height or width (blinds)
  int32_t staggerCap = 0; // largest band delay of the blinds
  // Weights of B by index. A start clears the whole table before writing its entries, so every
  // entry that a step reads and its start did not write is 0, as is every index past the end.
  std::array<uint16_t, TransitionWeightCount> weights{};
  // Per column (vertical mask wipe) or per row (horizontal mask wipe): where the mask's edge
  // lies. A column or row where the mask has no edge keeps the entry of an earlier wipe.
  std::array<uint16_t, TransitionEdgeCount> edges{};
  void reset() { *this = TransitionStateRecord{}; }
};
extern TransitionStateRecord TransitionState;

// A vertical sweep shaped by the mask: a != 0 starts it (downward for a > 0, upward for a < 0,
// speed |a|), a == 0 steps. B replaces A along a front 64 pixels soft; a column starts later
// the higher the first pixel with non-zero blue lies in its mask column.
int MaskWipeVertical(Canvas& target, const Canvas& a, const Canvas& b, const Canvas& mask, int32_t arg);

// A horizontal sweep shaped by the mask, rightward for a > 0 and leftward for a < 0; a row
// starts later the further right the first pixel with non-zero blue lies in its mask row.
int MaskWipeHorizontal(Canvas& target, const Canvas& a, const Canvas& b, const Canvas& mask, int32_t arg);

// Bands of `bandArg` rows that open one after another: bandArg other than 0 and -1 starts (speed
// |speedArg|, downward for speedArg >= 0), 0 or -1 steps. Band k starts k progress units after
// the first, but no later than `staggerArg` units (and no later than 599 / n).
int BlindsHorizontal(Canvas& target, const Canvas& a, const Canvas& b, int32_t bandArg, int32_t speedArg,
                     int32_t staggerArg);

// Bands of `bandArg` columns, rightward for speedArg >= 0. Bands are staggered only when
// `staggerArg` exceeds 799 / n, and then by up to 799 / n units.
int BlindsVertical(Canvas& target, const Canvas& a, const Canvas& b, int32_t bandArg, int32_t speedArg,
                   int32_t staggerArg);

}  // namespace lume::gfx
