// Full-frame composition at 800 x 600 against memcpy of the same 1,440,000 bytes: the copies,
// the fill, the cross-fade, the mosaic and one step of each wipe in the middle of its run.
// Compare each time with Composition/Memcpy of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "gfx/blit.h"
#include "gfx/pixel_rows.h"
#include "gfx/transition.h"

namespace lume::gfx {
namespace {

constexpr int Width = 800, Height = 600;

Canvas Random(uint32_t seed) {
  Canvas canvas;
  canvas.Create(Width, Height);
  std::mt19937 random(seed);
  for (int32_t i = 0; i < canvas.stride * Height; ++i) canvas.Bits()[i] = static_cast<uint8_t>(random());
  return canvas;
}

// A user-interface picture: runs of the green key, of the window marker and of picture, each
// 1 to maxRun pixels long.
Canvas Interface(uint32_t seed, int maxRun) {
  Canvas canvas = Random(seed);
  std::mt19937 random(seed);
  for (int y = 0; y < Height; ++y) {
    uint8_t* row = canvas.Row(y);
    int x = 0;
    while (x < Width) {
      int run = 1 + static_cast<int>(random() % static_cast<uint32_t>(maxRun));
      uint32_t kind = random() % 3;
      for (int i = x; i < std::min(Width, x + run); ++i) {
        if (kind == 0) row[i * 3] = 0, row[i * 3 + 1] = 255, row[i * 3 + 2] = 0;
        if (kind == 1) row[i * 3] = 0, row[i * 3 + 1] = 127, row[i * 3 + 2] = 0;
      }
      x += run;
    }
  }
  return canvas;
}

void SetBytes(benchmark::State& state) { state.SetBytesProcessed(state.iterations() * int64_t{Width * Height * 3}); }

void Memcpy(benchmark::State& state) {
  std::vector<uint8_t> from(Width * Height * 3, 7), to(Width * Height * 3);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  SetBytes(state);
}
BENCHMARK(Memcpy)->Name("Composition/Memcpy1440000");

void BlitFrame(benchmark::State& state) {
  Canvas source = Random(1), target = Random(2);
  for (auto _ : state) benchmark::DoNotOptimize(Blit(source, target, 0, 0, 0, 0, 0, 0));
  SetBytes(state);
}
BENCHMARK(BlitFrame)->Name("Composition/Blit");

// The keyed copies by the widest path the processor runs (path 0) and by the next narrower one
// (path 1: AVX2 where AVX-512 runs, else SSE2), for comparison in the same run.
void KeyedArgs(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"maxRun", "path"});
  for (int64_t narrower = 0; narrower < 2; ++narrower) {
    for (int64_t maxRun : {64, 512}) benchmark->Args({maxRun, narrower});
  }
}

// Chooses the benchmark's path for its run and the widest again after it.
class PathChoice {
 public:
  explicit PathChoice(const benchmark::State& state) {
    const std::vector<rows::VectorPath> paths = rows::AvailablePaths();
    const size_t narrower = static_cast<size_t>(state.range(1));
    rows::UsePath(paths[paths.size() - 1 - std::min(narrower, paths.size() - 1)]);
  }
  ~PathChoice() { rows::UsePath(rows::AvailablePaths().back()); }
  PathChoice(const PathChoice&) = delete;
  PathChoice& operator=(const PathChoice&) = delete;
};

void BlitKeyedFrame(benchmark::State& state) {
  const PathChoice path(state);
  Canvas source = Interface(1, static_cast<int>(state.range(0))), target = Random(2);
  for (auto _ : state) benchmark::DoNotOptimize(BlitKeyed(source, target, 0, 0, 0, 0, 0, 0, 0, 255, 0));
  SetBytes(state);
}
BENCHMARK(BlitKeyedFrame)->Name("Composition/BlitKeyed")->Apply(KeyedArgs);

void BlitKeyedTintedFrame(benchmark::State& state) {
  const PathChoice path(state);
  Canvas source = Interface(1, static_cast<int>(state.range(0))), target = Random(2);
  for (auto _ : state) benchmark::DoNotOptimize(BlitKeyedTinted(source, target, 0, 0, 0, 0, 0, 0, 0, 255, 0));
  SetBytes(state);
}
BENCHMARK(BlitKeyedTintedFrame)->Name("Composition/BlitKeyedTinted")->Apply(KeyedArgs);

void BlitAlphaKeyedFrame(benchmark::State& state) {
  const PathChoice path(state);
  Canvas source = Interface(1, static_cast<int>(state.range(0))), target = Random(2);
  for (auto _ : state) benchmark::DoNotOptimize(BlitAlphaKeyed(source, target, 100, 0, 0, 0, 0, 0, 0, 0, 255, 0));
  SetBytes(state);
}
BENCHMARK(BlitAlphaKeyedFrame)->Name("Composition/BlitAlphaKeyed")->Apply(KeyedArgs);

void FillFrame(benchmark::State& state) {
  Canvas target = Random(2);
  for (auto _ : state) benchmark::DoNotOptimize(Fill(target, 10, 20, 30, 0, 0, 0, 0));
  SetBytes(state);
}
BENCHMARK(FillFrame)->Name("Composition/Fill");

void CrossFadeFrame(benchmark::State& state) {
  Canvas a = Random(1), b = Random(2), target = Random(3);
  for (auto _ : state) benchmark::DoNotOptimize(CrossFade(target, a, b, 100, 0, 0, 0, 0));
  SetBytes(state);
}
BENCHMARK(CrossFadeFrame)->Name("Composition/CrossFade");

void MosaicFrame(benchmark::State& state) {
  Canvas source = Random(1), target = Random(2);
  for (auto _ : state) benchmark::DoNotOptimize(MosaicTint(target, source, 16, 200, 0, 0, 0, 0, 0));
  SetBytes(state);
}
BENCHMARK(MosaicFrame)->Name("Composition/MosaicTint16");

// The steps of a mosaic as it resolves: blocks of 8 pixels down to 1, the weight falling with
// them, by the widest path and the next narrower one.
void MosaicStep(benchmark::State& state) {
  const PathChoice path(state);
  Canvas source = Random(1), target = Random(2);
  const int32_t block = static_cast<int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(MosaicTint(target, source, block, block * 32, 0, 0, 0, 0, 0));
  SetBytes(state);
}
BENCHMARK(MosaicStep)->Name("Composition/MosaicTint")->ArgNames({"block", "path"})->ArgsProduct({benchmark::CreateDenseRange(1, 8, 1), {0, 1}});

// A mask whose edge differs from column to column and from row to row, so the soft front of
// the mask wipes crosses many rows and columns at once.
Canvas EdgeMask() {
  Canvas mask;
  mask.Create(Width, Height);
  std::mt19937 random(9);
  for (int c = 0; c < Width; ++c) {
    int edge = static_cast<int>(random() % Height);
    for (int y = edge; y < Height; ++y) mask.Row(y)[c * 3] = 1;
  }
  return mask;
}

// One step of a wipe after `warmSteps` steps from its start: each measured step begins from the
// same record, so every iteration draws the same busy frame.
template <typename Step>
void WipeStep(benchmark::State& state, Step step, int warmSteps) {
  Canvas a = Random(1), b = Random(2), target = Random(3);
  TransitionState.reset();
  step(target, a, b, true);
  for (int i = 0; i < warmSteps; ++i) step(target, a, b, false);
  const TransitionStateRecord middle = TransitionState;
  for (auto _ : state) {
    TransitionState = middle;
    benchmark::DoNotOptimize(step(target, a, b, false));
  }
  SetBytes(state);
}

void MaskVerticalStep(benchmark::State& state) {
  static const Canvas mask = EdgeMask();
  WipeStep(state, [](Canvas& t, Canvas& a, Canvas& b, bool start) { return MaskWipeVertical(t, a, b, mask, start ? 16 : 0); },
           50);
}
BENCHMARK(MaskVerticalStep)->Name("Composition/MaskWipeVerticalStep");

void MaskHorizontalStep(benchmark::State& state) {
  static const Canvas mask = EdgeMask();
  WipeStep(state,
           [](Canvas& t, Canvas& a, Canvas& b, bool start) { return MaskWipeHorizontal(t, a, b, mask, start ? 16 : 0); },
           60);
}
BENCHMARK(MaskHorizontalStep)->Name("Composition/MaskWipeHorizontalStep");

void BlindsHorizontalStep(benchmark::State& state) {
  WipeStep(state,
           [](Canvas& t, Canvas& a, Canvas& b, bool start) { return BlindsHorizontal(t, a, b, start ? 40 : 0, 2, 10); },
           20);
}
BENCHMARK(BlindsHorizontalStep)->Name("Composition/BlindsHorizontalStep");

void BlindsVerticalStep(benchmark::State& state) {
  WipeStep(state,
           [](Canvas& t, Canvas& a, Canvas& b, bool start) { return BlindsVertical(t, a, b, start ? 40 : 0, 2, 30); },
           20);
}
BENCHMARK(BlindsVerticalStep)->Name("Composition/BlindsVerticalStep");

}  // namespace
}  // namespace lume::gfx
