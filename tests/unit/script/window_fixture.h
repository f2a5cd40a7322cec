// Set-up for the message window and menu tests: the script fixture with the canvases of the
// screen, a composed scene, a picture on screen and a small parts sheet, and frames that run as
// the frame step runs them (one tick, then the interpreter).
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "gfx/gfx.h"
#include "script/colour_settings.h"
#include "script/history.h"
#include "sound/sound.h"
#include "tests/unit/gfx/blit_test_canvas.h"
#include "tests/unit/script/script_fixture.h"

namespace lume::script::test {

using lume::testing::Bgr;
using lume::testing::PixelAt;

// The colours of the fixture's pictures (blue, green, red).
inline constexpr Bgr SceneColour = {40, 80, 120};
inline constexpr Bgr ScreenColour = {200, 100, 10};
inline constexpr Bgr KeyColour = {0, 255, 0};
inline constexpr Bgr MarkerColour = {0, 127, 0};
inline constexpr Bgr FrameColour = {250, 250, 250};
// The scene under a marker pixel, at the initial `WindowTint` (half brightness).
inline constexpr Bgr TintedScene = {20, 40, 60};

// The parts sheet of the tests: the green key everywhere, except the message window, whose
// picture is a one-pixel frame around the marker colour, and each plate, filled with a colour
// of its own (`PlateColour`), the same in every state but for its blue byte, the state's number.
inline Bgr PlateColour(int plate) { return {static_cast<uint8_t>(plate), 90, 160}; }

// A message instruction (0x27) with its lines, then ")" and the end ("~").
inline Code Message(int32_t number, const std::string& speaker, const std::vector<std::string>& lines) {
  Code code;
  code.Op(0x27).Int(number).Str(speaker).Byte(static_cast<uint8_t>(lines.size()));
  for (const std::string& line : lines) code.Str(line);
  code.Op(0x29).Op(0x7E);
  return code;
}

class WindowTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    ColourSettings.SetDefaults();
    for (int i = 0; i < gfx::ScreenCanvasCount; ++i) gfx::ScreenCanvas(i) = lume::testing::SolidCanvas(800, 600, {});
    gfx::ScreenCanvas(3) = lume::testing::SolidCanvas(800, 600, SceneColour);
    gfx::MainCanvas() = lume::testing::SolidCanvas(800, 600, ScreenColour);
    gfx::Canvas& sheet = gfx::PartsCanvas();
    sheet = lume::testing::SolidCanvas(800, 600, KeyColour);
    gfx::Fill(sheet, FrameColour[0], FrameColour[1], FrameColour[2], 0, 0, 750, 132);
    gfx::Fill(sheet, MarkerColour[0], MarkerColour[1], MarkerColour[2], 1, 1, 748, 130);
    const int plates[][2] = {{0, 322}, {0, 357}, {0, 392}, {454, 260}, {96, 467}, {392, 467}, {96, 427}};
    int plate = 0;
    for (const auto& at : plates) {
      const bool choice = plate < 3;
      Bgr colour = PlateColour(plate++);
      gfx::Fill(sheet, colour[0], colour[1], colour[2], at[0], at[1], choice ? 650 : 296, choice ? 35 : 40);
    }
  }
  void TearDown() override {
    gfx::DestroyCanvasSet();
    ScriptTest::TearDown();
  }

  // Loads `code` and starts it afresh, whatever the previous program left waiting.
  void Start(const Code& code) {
    Load(code);
    Interpreter.WaitState = 0;
    core::Ticks.MessageCountdown = 0;
  }
  // One frame: a tick, then the interpreter with this frame's input, which is then used up.
  int Frame() {
    app::FrameTick(core::Ticks.TimerId);
    const int result = RunScriptFrame();
    core::Input.LeftReleased = 0;
    core::Input.KeyReturn = 0;
    return result;
  }
  int Click() {
    core::Input.LeftReleased = 1;
    return Frame();
  }
  Bgr ScreenAt(int x, int y) { return PixelAt(gfx::MainCanvas(), x, y); }
};

}  // namespace lume::script::test
