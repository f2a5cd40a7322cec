// Shared set-up for the scene tests: the script fixture with the canvas set of a running game
// (800 x 600 screen canvases), scenario text assembled in place, and the frame loop's tick.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "gfx/transition.h"
#include "script/scene.h"
#include "script/scene_canvases.h"
#include "tests/unit/script/script_fixture.h"
#include "tools/asm_scenario.h"

namespace lume::script::test {

using Bgr = std::array<uint8_t, 3>;

inline Bgr PixelAt(const gfx::Canvas& canvas, int x, int y) {
  const uint8_t* p = canvas.Row(y) + x * 3;
  return {p[0], p[1], p[2]};
}

inline void Paint(gfx::Canvas& canvas, Bgr bgr) {
  gfx::Fill(canvas, bgr[0], bgr[1], bgr[2], 0, 0, 0, 0);
}

// Every pixel of an 800 x 600 picture different: blue follows x, red y, green both high bytes.
inline void PaintPattern(gfx::Canvas& canvas, int seed) {
  for (int y = 0; y < canvas.Height(); ++y) {
    uint8_t* row = canvas.Row(y);
    for (int x = 0; x < canvas.Width(); ++x) {
      row[x * 3] = static_cast<uint8_t>(x + seed);
      row[x * 3 + 1] = static_cast<uint8_t>((x >> 8) * 60 + (y >> 8) * 20 + seed * 3);
      row[x * 3 + 2] = static_cast<uint8_t>(y + seed * 7);
    }
  }
}

inline bool SamePicture(const gfx::Canvas& a, const gfx::Canvas& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    if (std::memcmp(a.Row(y), b.Row(y), static_cast<size_t>(a.Width()) * 3) != 0) return false;
  }
  return true;
}

class SceneTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    gfx::MainCanvas().Create(800, 600);
    for (int i = 0; i < gfx::ScreenCanvasCount; ++i) gfx::ScreenCanvas(i).Create(800, 600);
  }

  void TearDown() override {
    gfx::DestroyCanvasSet();
    ScriptTest::TearDown();
  }

  // Assembles scenario text to offset 0 of the code image.
  void LoadText(const std::string& text) {
    tools::AsmResult result = tools::AssembleScenario(text, "scene.txt");
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    Code code;
    code.bytes = result.files.sd;
    Load(code);
  }

  // One tick of the frame loop: the ticker counts the wait down, and the interpreter runs
  // when it has run out. Returns whether the interpreter ran.
  bool Tick() {
    int32_t wait = core::Ticks.WaitCountdown.load();
    if (wait > 0) core::Ticks.WaitCountdown = wait - 1;
    if (core::Ticks.WaitCountdown.load() != 0) return false;
    RunScriptFrame();
    return true;
  }

  // Runs the instruction at the start of the code, then ticks until its wait state completed:
  // the pixel (x, y) of the screen after each tick in which the interpreter ran.
  std::vector<Bgr> RunSteps(int x = 0, int y = 0) {
    Tick();
    std::vector<Bgr> seen;
    for (int tick = 0; tick < 2000 && Interpreter.WaitState != 0; ++tick) {
      if (Tick()) seen.push_back(PixelAt(gfx::MainCanvas(), x, y));
    }
    return seen;
  }
};

}  // namespace lume::script::test
