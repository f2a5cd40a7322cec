// The two mask wipes: a soft front sweeps across the frame, each column (or row) starting when
// the progress passes the edge the mask gives it.
#include <algorithm>

#include "gfx/guards.h"
#include "gfx/transition.h"
#include "gfx/transition_frame.h"

namespace lume::gfx {

namespace {

using transition::FrameHeight;
using transition::FrameWidth;

constexpr int32_t SoftEdge = 64;

bool MaskPixelSet(const Canvas& mask, int32_t x, int32_t y) { return mask.Row(y)[static_cast<size_t>(x) * 3] != 0; }

// Clears the weights, then 0..frameSize - 1 = 256 and a 64-entry ramp down to 4.
void WriteWeights(TransitionStateRecord& state, int32_t frameSize) {
  state.weights.fill(0);
  std::fill_n(state.weights.begin(), frameSize, uint16_t{256});
  for (int32_t i = 0; i < SoftEdge; ++i) state.weights[frameSize + i] = static_cast<uint16_t>(256 - 4 * i);
}

// The weights a vertical start writes, as a formula: 256 up to index 599, then 256 - 4i down to
// 4 at 663, then 0, which is 2656 - 4 * index limited to 0..256.
constexpr int32_t VerticalRampTop = 4 * FrameHeight + 256;

bool HoldsVerticalStartWeights(const TransitionStateRecord& state) {
  for (int32_t i = 0; i < TransitionWeightCount; ++i) {
    if (state.weights[i] != std::clamp(VerticalRampTop - 4 * i, 0, 256)) return false;
  }
  return true;
}

void Start(TransitionStateRecord& state, int32_t arg, int32_t bandSize) {
  state.bandSize = bandSize;
  state.progress = 0;
  state.done = 0;
  state.speed = SaturatingAbs(arg);
  state.mode = arg > 0 ? DownwardOrRightward : UpwardOrLeftward;
}

}  // namespace

int MaskWipeVertical(Canvas& target, const Canvas& a, const Canvas& b, const Canvas& mask, int32_t arg) {
  TransitionStateRecord& state = TransitionState;
  if (arg != 0) {
    Start(state, arg, mask.Height());
    WriteWeights(state, FrameHeight);
    // Per column, the first row from the top whose mask pixel has non-zero blue.
    if (mask.Bits()) {
      const int32_t columns = std::min(mask.Width(), TransitionEdgeCount);
      bool found[TransitionEdgeCount] = {};
      int32_t remaining = columns;
      for (int32_t y = 0; y < mask.Height() && remaining > 0; ++y) {
        for (int32_t c = 0; c < columns; ++c) {
          if (found[c] || !MaskPixelSet(mask, c, y)) continue;
          state.edges[c] = static_cast<uint16_t>(y);
          found[c] = true;
          --remaining;
        }
      }
    }
    return 0;
  }

  state.progress = SaturatingAdvance(state.progress, state.speed);
  // Per column, how far behind the front its weights start: s + row indexes the table.
  int32_t start[FrameWidth];
  int64_t largest = 0;
  for (int32_t c = 0; c < FrameWidth; ++c) {
    int64_t s = static_cast<int64_t>(FrameHeight) + state.bandSize - state.edges[c] + SoftEdge - state.progress;
    s = std::max<int64_t>(s, 0);
    largest = std::max(largest, s);
    start[c] = transition::PaddedWeights::CapOffset(s);
  }
  if (largest == 0) state.done = 1;

  const transition::FrameArea area = transition::DrawableArea(target, a, b);
  if (area.width <= 0 || area.height <= 0) return state.done;
  const bool downward = state.mode == DownwardOrRightward;
  if (HoldsVerticalStartWeights(state)) {
    // The weight of column c in row r is the ramp at start[c] + offset(r): computed rather than
    // looked up, byte by byte, so a row is one pass of arithmetic and blending.
    int16_t base[FrameWidth * 3];
    for (int32_t c = 0; c < area.width; ++c) {
      base[3 * c] = base[3 * c + 1] = base[3 * c + 2] = static_cast<int16_t>(VerticalRampTop - 4 * start[c]);
    }
    for (int32_t r = 0; r < area.height; ++r) {
      const int32_t offset = downward ? r : FrameHeight - 1 - r;
      rows::BlendRamp(target.Row(r), a.Row(r), b.Row(r), area.width * 3, base, 4 * offset);
    }
    return state.done;
  }
  const transition::PaddedWeights table(state);
  uint16_t weights[FrameWidth];
  rows::ComposePlan plan;
  for (int32_t r = 0; r < area.height; ++r) {
    const int32_t offset = downward ? r : FrameHeight - 1 - r;
    for (int32_t c = 0; c < area.width; ++c) weights[c] = table.values[start[c] + offset];
    rows::PlanCompose(plan, weights, area.width);
    transition::ComposeRow(target, a, b, r, plan);
  }
  return state.done;
}

int MaskWipeHorizontal(Canvas& target, const Canvas& a, const Canvas& b, const Canvas& mask, int32_t arg) {
  TransitionStateRecord& state = TransitionState;
  if (arg != 0) {
    Start(state, arg, mask.Width());
    WriteWeights(state, FrameWidth);
    // Per row from the top, the first column whose mask pixel has non-zero blue.
    if (mask.Bits()) {
      const int32_t rowCount = std::min(mask.Height(), FrameHeight);
      for (int32_t r = 0; r < rowCount; ++r) {
        for (int32_t x = 0; x < mask.Width(); ++x) {
          if (!MaskPixelSet(mask, x, r)) continue;
          state.edges[r] = static_cast<uint16_t>(x);
          break;
        }
      }
    }
    return 0;
  }

  state.progress = SaturatingAdvance(state.progress, state.speed);
  int32_t start[FrameHeight];
  int64_t largest = 0;
  for (int32_t r = 0; r < FrameHeight; ++r) {
    int64_t s = static_cast<int64_t>(FrameWidth) + state.edges[r] + SoftEdge - state.progress;
    s = std::max<int64_t>(s, 0);
    largest = std::max(largest, s);
    start[r] = transition::PaddedWeights::CapOffset(s);
  }
  if (largest == 0) state.done = 1;

  const transition::FrameArea area = transition::DrawableArea(target, a, b);
  if (area.width > 0 && area.height > 0) {
    const transition::PaddedWeights table(state);
    const bool rightward = state.mode == DownwardOrRightward;
    uint16_t reversed[FrameWidth];
    rows::ComposePlan plan;
    for (int32_t r = 0; r < area.height; ++r) {
      const uint16_t* weights = table.values + start[r];
      if (!rightward) {
        for (int32_t c = 0; c < area.width; ++c) reversed[c] = table.values[start[r] + FrameWidth - 1 - c];
        weights = reversed;
      }
      rows::PlanCompose(plan, weights, area.width);
      transition::ComposeRow(target, a, b, r, plan);
    }
  }
  return state.done;
}

}  // namespace lume::gfx
