// One logic step of the interpreter while a scene transition runs, against memcpy of one
// 800 x 600 frame (Composition/Memcpy1440000 of the same run): a full-screen timed fade, a
// slide, a mosaic and a sprite animation of two characters fading and moving in. Each runs
// slowly enough (step 1, speed 1) that nearly every measured step is in the middle of its
// transition; one that completes is started again outside the timing.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "core/core.h"
#include "gfx/gfx.h"
#include "script/scene.h"
#include "script/script.h"
#include "tests/unit/script/bytecode_builder.h"

namespace lume::script {
namespace {

using test::Code;

void Randomise(gfx::Canvas& canvas, uint32_t seed) {
  std::mt19937 random(seed);
  for (int32_t i = 0; i < canvas.stride * canvas.Height(); ++i) canvas.Bits()[i] = static_cast<uint8_t>(random());
}

// A character of 240 x 440: a figure on the green key.
void MakeCharacter(gfx::Canvas& canvas, uint32_t seed) {
  canvas.Create(240, 440);
  Randomise(canvas, seed);
  for (int32_t y = 0; y < 440; ++y) {
    uint8_t* row = canvas.Row(y);
    for (int32_t x = 0; x < 240; ++x) {
      int32_t half = 40 + y / 6;
      if (std::abs(x - 120) > half) row[x * 3] = 0, row[x * 3 + 1] = 255, row[x * 3 + 2] = 0;
    }
  }
}

void SetUpScene() {
  core::Ticks.reset();
  Interpreter.reset();
  Scene.reset();
  gfx::MainCanvas().Create(800, 600);
  for (int i = 0; i < gfx::ScreenCanvasCount; ++i) gfx::ScreenCanvas(i).Create(800, 600);
  Randomise(gfx::MainCanvas(), 1);
  Randomise(gfx::ScreenCanvas(3), 2);
  Randomise(gfx::ScreenCanvas(4), 3);
  MakeCharacter(gfx::LayerCanvas(2), 4);
  MakeCharacter(gfx::LayerCanvas(3), 5);
}

// Runs `code` (which starts a transition and ends the frame) and measures the following steps.
void MeasureSteps(benchmark::State& state, const Code& code) {
  SetUpScene();
  std::memcpy(Package.Code.data(), code.bytes.data(), code.bytes.size());
  auto start = [] {
    Interpreter.Ip = 0;
    Interpreter.WaitState = 0;
    RunScriptFrame();
  };
  start();
  for (auto _ : state) {
    // The tick has run the wait of the step before down.
    core::Ticks.WaitCountdown.store(0, std::memory_order_relaxed);
    RunScriptFrame();
    if (Interpreter.WaitState == 0) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
  }
  state.SetBytesProcessed(state.iterations() * int64_t{800 * 600 * 3});
  gfx::DestroyCanvasSet();
}

void FadeStep(benchmark::State& state) {
  Code code;
  code.Op(0x36).Imm(0).Imm(1).Imm(0).Imm(0).Imm(0).Imm(0).Op(0x7E);  // "6": interval 0, step 1
  MeasureSteps(state, code);
}
BENCHMARK(FadeStep)->Name("SceneStep/FullScreenFade");

void SlideStep(benchmark::State& state) {
  Code code;
  code.Op(0x43).Byte(0x72).Imm(1).Imm(0).Op(0x7E);  // "C": right, speed 1, interval 0
  MeasureSteps(state, code);
}
BENCHMARK(SlideStep)->Name("SceneStep/Slide");

// ";" from the start size down to single pixels by 1: every block size on the way.
void MosaicStep(benchmark::State& state) {
  Code code;
  code.Op(0x3B).Imm(static_cast<int32_t>(state.range(0))).Imm(1).Imm(0).Imm(30).Imm(60).Imm(90).Op(0x7E);
  MeasureSteps(state, code);
}
BENCHMARK(MosaicStep)->Name("SceneStep/Mosaic")->ArgName("start")->Arg(8)->Arg(64);

void SpriteStep(benchmark::State& state) {
  Code code;
  // "o", two sprites set up and fading in over 1000 steps while moving, "s" of interval 1.
  code.Op(0x6F);
  for (int32_t layer : {2, 3}) {
    code.Op(0x70).Imm(layer).Imm(layer).Imm(1).Imm(0).Imm(255).Imm(0).Imm(0).Imm(0).Imm(0).Imm(0);
    code.Op(0x71).Imm(layer).Imm(layer == 2 ? 150 : 420).Imm(160).Imm(1000).Imm(layer == 2 ? 1 : -1).Imm(0);
  }
  code.Op(0x73).Imm(1).Op(0x7E);
  MeasureSteps(state, code);
}
BENCHMARK(SpriteStep)->Name("SceneStep/TwoSpritesFadingIn");

}  // namespace
}  // namespace lume::script
