// The button table: report edges, pictures by state, disabled buttons, overlaps, the 63-button
// limit, the drag, and records that name their geometry by number.
#include <gtest/gtest.h>

#include "app/app.h"
#include "gfx/blit.h"
#include "screens/button_geometry.h"
#include "screens/buttons.h"
#include "tests/unit/gfx/blit_test_canvas.h"

namespace lume::screens {
namespace {

using testing::Bgr;
using testing::PixelAt;

constexpr Bgr Screen = {5, 5, 5};
// The parts sheet's four picture rows of the control bar, one colour a state.
constexpr Bgr StateColour[4] = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}};
// Control-bar record 0 (history back) is at (420, 463), 32 x 32; record 1 right beside it.
constexpr int32_t First = geometry::ControlBar, Second = geometry::ControlBar + 1;

class ButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::ResetGameState();
    gfx::MainCanvas() = testing::SolidCanvas(800, 600, Screen);
    gfx::Canvas& sheet = gfx::PartsCanvas();
    sheet = testing::SolidCanvas(800, 600, {0, 255, 0});
    for (int state = 0; state < 4; ++state) {
      const Bgr& c = StateColour[state];
      gfx::Fill(sheet, c[0], c[1], c[2], 0, 132 + 32 * state, 416, 32);
    }
    ClearButtons();
  }
  void TearDown() override { gfx::DestroyCanvasSet(); }

  // One step's input: the cursor, the button held, and the edges of this step.
  static void Input(int32_t x, int32_t y, bool held, bool pressed = false, bool released = false) {
    core::Input.CursorX = x;
    core::Input.CursorY = y;
    core::Input.LeftHeld = held;
    core::Input.LeftPressed = pressed;
    core::Input.LeftReleased = released;
  }
  static Bgr Shown(int32_t button) {
    const ButtonGeometry* g = GeometryOf(ButtonTable.Records[static_cast<size_t>(button)].geometry);
    return PixelAt(gfx::MainCanvas(), g->screen.x + 16, g->screen.y + 16);
  }
};

TEST_F(ButtonsTest, AClickReportsOnceOnItsEdge) {
  struct Case {
    int32_t (*update)();
    const char* name;
    int pressStep;  // the step that reports: 0 the press, 1 the release
  };
  for (const Case& c : {Case{UpdateButtons, "UpdateButtons", 1}, Case{UpdateButtonsRestoring, "Restoring", 1},
                        Case{UpdateButtonsOnPress, "OnPress", 0}}) {
    SCOPED_TRACE(c.name);
    ClearButtons();
    AddButton(First, LayerBackground);
    Input(430, 470, true, true);
    EXPECT_EQ(c.update(), c.pressStep == 0 ? 0 : -1);
    Input(430, 470, false, false, true);
    EXPECT_EQ(c.update(), c.pressStep == 1 ? 0 : -1);
    Input(430, 470, false);
    EXPECT_EQ(c.update(), -1) << "reported once";
  }
}

TEST_F(ButtonsTest, PicturesFollowTheCursorAndTheButton) {
  AddButton(First, LayerBackground);
  AddButton(Second, LayerBackground);
  Input(0, 0, false);
  UpdateButtons();
  EXPECT_EQ(Shown(0), StateColour[Normal]) << "a new button is drawn though the cursor is far";
  Input(430, 470, false);
  UpdateButtons();
  EXPECT_EQ(Shown(0), StateColour[Hover]);
  Input(430, 470, true, true);
  UpdateButtons();
  EXPECT_EQ(Shown(0), StateColour[Pressed]);
  // Off the pressed button while holding: normal; back on it: pressed again.
  Input(600, 300, true);
  UpdateButtons();
  EXPECT_EQ(Shown(0), StateColour[Normal]);
  Input(430, 470, true);
  UpdateButtons();
  EXPECT_EQ(Shown(0), StateColour[Pressed]);
  // Pressed on the first, released on the second: the second is reported.
  Input(460, 470, false, false, true);
  EXPECT_EQ(UpdateButtons(), 1);
  EXPECT_EQ(Shown(1), StateColour[Hover]);
}

TEST_F(ButtonsTest, ADisabledButtonIsDrawnOnceThenSkippedUntilEnabled) {
  AddButton(First, LayerBackground);
  Input(430, 470, false);
  UpdateButtons();
  SetButtonEnabled(0, false);
  Input(430, 470, false, false, true);
  EXPECT_EQ(UpdateButtons(), 0) << "tested once more in the step it was disabled";
  EXPECT_EQ(Shown(0), StateColour[Disabled]);
  EXPECT_EQ(ButtonTable.Records[0].active, 0);
  // Skipped: a scribble over it stays, and it is neither highlighted nor reported.
  gfx::Fill(gfx::MainCanvas(), 99, 99, 99, 420, 463, 32, 32);
  for (bool released : {false, true}) {
    Input(430, 470, false, false, released);
    EXPECT_EQ(UpdateButtons(), -1);
  }
  EXPECT_EQ(Shown(0), (Bgr{99, 99, 99}));
  SetButtonEnabled(0, true);
  Input(0, 0, false);
  UpdateButtons();
  EXPECT_EQ(Shown(0), StateColour[Normal]);
}

TEST_F(ButtonsTest, OverlappingButtonsBothHoverAndTheLastAddedIsReported) {
  AddButton(First, LayerBackground);
  AddButton(geometry::SkipOff, LayerBackground);   // (356, 463), 32 x 30
  AddButton(geometry::ControlBar, LayerBackground); // the first again, added last
  Input(430, 470, false, false, true);
  EXPECT_EQ(UpdateButtons(), 2);
  EXPECT_EQ(ButtonTable.Records[0].drawnState, Hover);
  EXPECT_EQ(ButtonTable.Records[2].drawnState, Hover);
  EXPECT_EQ(ButtonTable.Records[1].drawnState, Normal);
}

TEST_F(ButtonsTest, TheTableHoldsSixtyThreeButtonsAndNamesGeometriesByNumber) {
  for (int i = 0; i < 70; ++i) AddButton(First, LayerBackground);
  EXPECT_EQ(ButtonTable.Count, MaxButtons);
  EXPECT_EQ(ButtonTable.Records[63].active, 0);
  ClearButtons();
  AddButton(geometry::Count, LayerBackground);  // no such geometry
  AddButton(-1, LayerBackground);
  EXPECT_EQ(ButtonTable.Count, 0);
  // A record restored from a save names its geometry by number; a number out of range (a
  // damaged save) is neither drawn nor hit.
  AddButton(Second, LayerBackground);
  EXPECT_EQ(ButtonTable.Records[0].geometry, Second);
  ButtonTable.Records[0].geometry = 9999;
  Input(460, 470, false, false, true);
  EXPECT_EQ(UpdateButtons(), -1);
  DrawButton(0);
  DrawButton(-3);
  DrawButton(ButtonRecordCount);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 468, 479), Screen);
}

TEST_F(ButtonsTest, ADragReportsTheCursorsVerticalMovement) {
  AddButton(First, LayerBackground);
  ButtonTable.DragButton = 0;
  Input(430, 470, true, true);
  UpdateButtons();
  EXPECT_EQ(ButtonTable.DragDelta, 0);
  Input(430, 490, true);
  UpdateButtons();
  EXPECT_EQ(ButtonTable.DragDelta, 20) << "followed off the button while held";
  Input(430, 485, false, false, true);
  UpdateButtons();
  EXPECT_EQ(ButtonTable.DragDelta, 0);
  EXPECT_EQ(ButtonTable.DragAnchor, -1);
}

TEST_F(ButtonsTest, RestoringUpdatesPutTheBackgroundUnderThePicture) {
  // Kind 3 restores from the scene, the others from layer 10; a keyed picture shows it through.
  gfx::ScreenCanvas(3) = testing::SolidCanvas(800, 600, {1, 2, 3});
  gfx::LayerCanvas(10) = testing::SolidCanvas(800, 600, {4, 5, 6});
  gfx::Fill(gfx::PartsCanvas(), 0, 255, 0, 64, 132, 4, 4);  // a keyed corner of record 0's picture
  static std::vector<int32_t> rows;
  rows.clear();
  ButtonTable.ListRowDrawer = [](int32_t row, int32_t, int32_t, int32_t) { rows.push_back(row); };
  struct Case {
    int32_t kind;
    Bgr background;
    bool rowDrawn;
  };
  for (const Case& c : {Case{SceneBackground, {1, 2, 3}, false}, Case{LayerBackground, {4, 5, 6}, false},
                        Case{KeywordRow, {4, 5, 6}, true}, Case{EventRow, {4, 5, 6}, true}}) {
    SCOPED_TRACE(c.kind);
    rows.clear();
    ClearButtons();
    AddButton(First, c.kind);
    gfx::Fill(gfx::MainCanvas(), 99, 99, 99, 0, 0, 0, 0);
    Input(0, 0, false);
    UpdateButtonsRestoring();
    EXPECT_EQ(PixelAt(gfx::MainCanvas(), 421, 464), c.background);
    EXPECT_EQ(Shown(0), StateColour[Normal]);
    EXPECT_EQ(rows, c.rowDrawn ? std::vector<int32_t>{0} : std::vector<int32_t>{});
  }
}

}  // namespace
}  // namespace lume::screens
