// The two blinds: the frame is cut into bands of n rows (or columns) that each reveal B with a
// 20-line soft edge, band k starting k progress units after the first, up to the stagger cap.
#include <algorithm>

#include "gfx/guards.h"
#include "gfx/transition.h"
#include "gfx/transition_frame.h"

namespace lume::gfx {
namespace {

using transition::FrameHeight;
using transition::FrameWidth;

constexpr int32_t SoftLines = 20;
constexpr int32_t SoftStep = 12;

// Clears the weights, then the first 2n + 40 entries: n of the start weight, a 20-entry ramp
// and n + 20 of the end weight (256 falling to 0 when opening downward or rightward, 0 rising
// to 256 the other way).
void StartBlinds(TransitionStateRecord& state, int32_t bandArg, int32_t speedArg) {
  const int32_t n = UsableBandSize(bandArg);
  const bool forward = speedArg >= 0;
  state.bandSize = n;
  state.done = 0;
  state.speed = SaturatingAbs(speedArg);
  state.mode = forward ? DownwardOrRightward : UpwardOrLeftward;
  state.progress = 0;
  state.weights.fill(0);
  for (int32_t i = 0; i < n; ++i) state.weights[i] = forward ? 256 : 0;
  for (int32_t j = 0; j < SoftLines; ++j) {
    state.weights[n + j] = static_cast<uint16_t>(forward ? 256 - SoftStep * j : SoftStep * j);
  }
  for (int32_t i = n + SoftLines; i < 2 * n + 2 * SoftLines; ++i) state.weights[i] = forward ? 0 : 256;
}

// Position l of line `line` (row or column) in its band's weights, and its weight.
struct LineWeight {
  int64_t position = 0;
  uint32_t weight = 0;
};

LineWeight WeightOfLine(const TransitionStateRecord& state, int32_t line, int32_t lastLine, int32_t n) {
  int64_t l;
  if (state.mode == DownwardOrRightward) {
    int64_t k = std::min<int64_t>(line / n, state.staggerCap);
    l = k + n + SoftLines - static_cast<int64_t>(state.progress);
  } else {
    int64_t t = std::min<int64_t>((lastLine - line) / n, state.staggerCap);
    l = state.progress - t;
  }
  l = std::clamp<int64_t>(l, 0, n + SoftLines);
  return {l, transition::WeightAt(state, line % n + l)};
}

}  // namespace

int BlindsHorizontal(Canvas& target, const Canvas& a, const Canvas& b, int32_t bandArg, int32_t speedArg,
                     int32_t staggerArg) {
  TransitionStateRecord& state = TransitionState;
  if (bandArg != 0 && bandArg != -1) {
    StartBlinds(state, bandArg, speedArg);
    state.staggerCap = std::min((FrameHeight - 1) / state.bandSize, staggerArg);
    return 0;
  }

  state.progress = SaturatingAdvance(state.progress, state.speed);
  const int32_t n = std::max(state.bandSize, 1);
  const transition::FrameArea area = transition::DrawableArea(target, a, b);
  LineWeight last;
  for (int32_t i = 0; i < FrameHeight; ++i) {
    LineWeight line = WeightOfLine(state, i, FrameHeight - 1, n);
    if (i < area.height) rows::ComposeUniform(target.Row(i), a.Row(i), b.Row(i), area.width, line.weight);
    last = line;
  }
  const bool complete = state.mode == DownwardOrRightward
                            ? last.position == 0
                            : static_cast<int64_t>(state.progress) - state.staggerCap >= n + SoftLines;
  if (complete) state.done = 1;
  return state.done;
}

int BlindsVertical(Canvas& target, const Canvas& a, const Canvas& b, int32_t bandArg, int32_t speedArg,
                   int32_t staggerArg) {
  TransitionStateRecord& state = TransitionState;
  if (bandArg != 0 && bandArg != -1) {
    StartBlinds(state, bandArg, speedArg);
    const int32_t bands = (FrameWidth - 1) / state.bandSize;
    state.staggerCap = staggerArg > bands ? bands : 0;
    return 0;
  }

  state.progress = SaturatingAdvance(state.progress, state.speed);
  const int32_t n = std::max(state.bandSize, 1);
  uint16_t weights[FrameWidth];
  LineWeight last;
  for (int32_t j = 0; j < FrameWidth; ++j) {
    last = WeightOfLine(state, j, FrameWidth - 1, n);
    weights[j] = static_cast<uint16_t>(last.weight);
  }
  const transition::FrameArea area = transition::DrawableArea(target, a, b);
  rows::ComposePlan plan;
  rows::PlanCompose(plan, weights, area.width);
  for (int32_t r = 0; r < area.height; ++r) transition::ComposeRow(target, a, b, r, plan);
  const bool complete = state.mode == DownwardOrRightward
                            ? last.position == 0
                            : static_cast<int64_t>(state.progress) - (FrameWidth - 1) / n >= n + SoftLines;
  if (complete) state.done = 1;
  return state.done;
}

}  // namespace lume::gfx
