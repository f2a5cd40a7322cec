// The day badge and the gauge: which digits stand where, which days show no badge, when the
// scene check holds it back, and the bars' levels at their boundaries.
#include <gtest/gtest.h>

#include "app/app.h"
#include "gfx/blit.h"
#include "script/day_badge.h"
#include "script/script.h"
#include "tests/unit/gfx/blit_test_canvas.h"

namespace lume::script {
namespace {

using testing::Bgr;
using testing::PixelAt;

constexpr Bgr Screen = {1, 1, 1}, Scene = {2, 2, 2}, Badge = {3, 3, 3}, Label = {4, 4, 4}, Frame = {5, 5, 5};
Bgr DigitColour(int d) { return {static_cast<uint8_t>(100 + d), 0, 0}; }
// Each bar's level cell has its own colour: the first channel is 150 plus the bar and the second
// is the level, so bar 3 at level 2 reads as {153, 2, 0}.
Bgr BarColour(int bar, int level) { return {static_cast<uint8_t>(150 + bar), static_cast<uint8_t>(level), 0}; }

class DayBadgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::ResetGameState();
    core::Shell.GameMode = core::mode::Game;
    // Every test starts from fresh canvases, so a pixel that still holds Screen shows that nothing
    // was drawn there, and one that holds Scene shows a restore from screen canvas 3.
    gfx::MainCanvas() = lume::testing::SolidCanvas(800, 600, Screen);
    gfx::ScreenCanvas(3) = lume::testing::SolidCanvas(800, 600, Scene);
    gfx::Canvas& sheet = gfx::PartsCanvas();
    sheet = lume::testing::SolidCanvas(800, 600, {0, 255, 0});
    // The parts sheet has the badge at (64, 261), the digit strip at y 260, the label at (400,
    // 260) and the gauge frame at (420, 132); everything else stays green.
    Paint(sheet, Badge, 64, 261, 136, 62);
    for (int d = 0; d < 10; ++d) Paint(sheet, DigitColour(d), 200 + 20 * d, 260, 20, 28);
    Paint(sheet, Label, 400, 260, 40, 28);
    Paint(sheet, Frame, 420, 132, 256, 40);
    // Bar b's column starts at x 416 + 24·b, and each level is a 16-pixel row below y 172.
    for (int bar = 0; bar < 10; ++bar) {
      for (int level = 0; level < 5; ++level) Paint(sheet, BarColour(bar, level), 416 + 24 * bar, 172 + 16 * level, 24, 16);
    }
  }
  void TearDown() override { gfx::DestroyCanvasSet(); }
  static void Paint(gfx::Canvas& canvas, Bgr c, int x, int y, int w, int h) { gfx::Fill(canvas, c[0], c[1], c[2], x, y, w, h); }
  static Bgr At(int x, int y) { return PixelAt(gfx::MainCanvas(), x, y); }
};

TEST_F(DayBadgeTest, DigitsStandByTheDaysTensAndUnits) {
  struct Case {
    int32_t day;
    Bgr tens, units;
  };
  for (const Case& c : {Case{7, Badge, DigitColour(7)}, Case{12, DigitColour(1), DigitColour(2)},
                        Case{30, DigitColour(3), DigitColour(0)}, Case{1, Badge, DigitColour(1)}}) {
    SCOPED_TRACE(c.day);
    Interpreter.Switches[0] = c.day;
    DrawDayBadge(true);
    // The tens digit is read at (42, 34) and the units at (62, 34); a day below 10 leaves the
    // badge colour where the tens would stand, as days 7 and 1 show.
    EXPECT_EQ(At(42, 34), c.tens);
    EXPECT_EQ(At(62, 34), c.units);
    EXPECT_EQ(At(92, 34), Label);
    EXPECT_EQ(At(10, 10), Badge);
  }
}

TEST_F(DayBadgeTest, NoBadgeOutsideDaysOneToThirtyOrWhenTheSceneCheckFails) {
  struct Case {
    const char* name;
    int32_t day, mode, animation, visible;
    bool check;
  };
  // Days 0, 31 and -3 show no badge even when the check flag is false, so the range test does not
  // depend on the flag; the last three cases fail only through the scene check.
  const Case cases[] = {{"day 0", 0, core::mode::Game, 1, 1, true},
                        {"day 31", 31, core::mode::Game, 1, 1, false},
                        {"day -3", -3, core::mode::Game, 1, 1, false},
                        {"extra script", 5, core::mode::ExtraScript, 1, 1, true},
                        {"animation off", 5, core::mode::Game, 0, 1, true},
                        {"window hidden", 5, core::mode::Game, 1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Interpreter.Switches[0] = c.day;
    core::Shell.GameMode = c.mode;
    Interpreter.AnimationEnabled = c.animation;
    MessageWindow.WindowVisible = c.visible;
    DrawDayBadge(c.check);
    EXPECT_EQ(At(10, 10), Screen);
  }
  // Without the scene check the badge shows in any mode.
  Interpreter.Switches[0] = 5;
  core::Shell.GameMode = core::mode::ExtraScript;
  DrawDayBadge(false);
  // With the check off, day 5 draws in ExtraScript, the mode that hid it above.
  EXPECT_EQ(At(10, 10), Badge);
}

TEST_F(DayBadgeTest, GaugeBarsFillInStepsOf180ForTheFirstAnd20ForTheOthers) {
  Interpreter.GaugeVisible = 1;
  struct Case {
    int32_t bar, value, level;
  };
  // Bar 0 climbs one level per 180: 181 gives level 1 and 721 gives level 4. Bars 1 to 9 climb one
  // level per 20: 21 gives 1 and 81 gives 4. Values above the top stay at 4, and zero or negative
  // values, down to INT32_MIN, stay at 0.
  const Case cases[] = {{0, 180, 0}, {0, 181, 1}, {0, 721, 4}, {0, 5000, 4}, {0, 0, 0}, {0, -7, 0},
                        {3, 20, 0},  {3, 21, 1},  {3, 80, 3},  {3, 81, 4},   {9, 81, 4}, {9, INT32_MIN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bar " << c.bar << " value " << c.value);
    // Bar b reads switch 1 + b, because switch 0 holds the day.
    Interpreter.Switches[1 + c.bar] = c.value;
    DrawGauge(false);
    // This samples the middle of bar b's column on screen, 12 pixels in from x 552 + 24·b, at y
    // 20.
    EXPECT_EQ(At(552 + 24 * c.bar + 12, 12 + 8), BarColour(c.bar, c.level));
  }
  EXPECT_EQ(At(546, 2), Frame);
  // Hidden: restoring first puts the scene back where the gauge stood.
  Interpreter.GaugeVisible = 0;
  // A hidden gauge draws nothing, so the restore alone decides what stands there: the scene, not
  // the screen's own colour.
  DrawGauge(true);
  EXPECT_EQ(At(546, 2), Scene);
  EXPECT_EQ(At(552 + 12, 20), Scene);
}

}  // namespace
}  // namespace lume::script
