// What the four wipes share (local to gfx/): the frame they draw, the weight lookup and the
// drawing of one frame row.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "gfx/canvas.h"
#include "gfx/pixel_rows.h"
#include "gfx/transition.h"
#include "platform/picture_size.h"

namespace lume::gfx::transition {

inline constexpr int32_t FrameWidth = platform::PictureWidth;
inline constexpr int32_t FrameHeight = platform::PictureHeight;

// The part of the 800 x 600 frame that target, A and B all hold; empty when one of them has
// no picture. (The wipes are meant for 800 x 600 canvases; smaller ones get the part they have.)
struct FrameArea {
  int32_t width = 0;
  int32_t height = 0;
};

inline FrameArea DrawableArea(const Canvas& target, const Canvas& a, const Canvas& b) {
  if (!target.HoldsPicture() || !a.HoldsPicture() || !b.HoldsPicture()) return {};
  return {std::min({FrameWidth, target.Width(), a.Width(), b.Width()}),
          std::min({FrameHeight, target.Height(), a.Height(), b.Height()})};
}

// The weight table followed by zeros, so that any index from 0 to 2400 + 799 reads the table
// or the 0 that lies past its end. Indexes from 2400 up all read 0, so a step may cap its
// row or column offset at 2400.
struct PaddedWeights {
  static constexpr int32_t Cap = TransitionWeightCount;
  uint16_t values[TransitionWeightCount + FrameWidth];

  explicit PaddedWeights(const TransitionStateRecord& state) {
    std::memcpy(values, state.weights.data(), sizeof state.weights);
    std::memset(values + TransitionWeightCount, 0, sizeof values - sizeof state.weights);
  }
  static int32_t CapOffset(int64_t offset) { return static_cast<int32_t>(std::min<int64_t>(offset, Cap)); }
};

// A weight of the table; 0 past its end.
inline uint32_t WeightAt(const TransitionStateRecord& state, int64_t index) {
  return index < TransitionWeightCount ? state.weights[static_cast<size_t>(index)] : 0u;
}

// Frame row r of all three canvases, drawn by the plan.
inline void ComposeRow(Canvas& target, const Canvas& a, const Canvas& b, int32_t r, const rows::ComposePlan& plan) {
  rows::ApplyCompose(plan, target.Row(r), a.Row(r), b.Row(r));
}

}  // namespace lume::gfx::transition
