// The configuration screen: the sliders' levels and knobs, the radio groups, the character whose
// voice the third slider shows, and OK, defaults and back.
#include <gtest/gtest.h>

#include <filesystem>

#include "save/config_file.h"
#include "save/save.h"
#include "screens/screens.h"
#include "tests/unit/gfx/blit_test_canvas.h"
#include "tests/unit/script/scene_fixture.h"

namespace lume::script::test {
namespace {

using screens::Screens;

constexpr Bgr KnobColour = {10, 20, 250};
constexpr Bgr TrackColour = {90, 90, 90};
constexpr Bgr BackgroundColour = {30, 60, 30};

class ConfigScreenTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::filesystem::create_directories(folder_ / "data" / "sys");
    // The background, and a sheet with only the track and the knob drawn (the rest is the key).
    gfx::LayerCanvas(10) = lume::testing::SolidCanvas(800, 600, BackgroundColour);
    gfx::Canvas& sheet = gfx::LayerCanvas(11);
    sheet = lume::testing::SolidCanvas(800, 600, {0, 255, 0});
    gfx::Fill(sheet, TrackColour[0], TrackColour[1], TrackColour[2], 0, 132, 416, 16);
    gfx::Fill(sheet, KnobColour[0], KnobColour[1], KnobColour[2], 416, 132, 24, 24);
    for (int32_t c = 0; c < 12; ++c) save::System.ConfigValues[static_cast<size_t>(20 + c)] = c % 10;
    save::System.ConfigValues[4] = 5;
    core::Shell.GameMode = core::mode::ConfigScreenSetUp;
    screens::SetupConfigScreen();
  }
  void Step(int32_t x, int32_t y, bool held = false, bool released = false) {
    core::Input.CursorX = x;
    core::Input.CursorY = y;
    core::Input.LeftHeld = held ? 1 : 0;
    core::Input.LeftReleased = released ? 1 : 0;
    screens::StepConfigScreen();
    core::Input.LeftReleased = 0;
  }
  void ClickButton(int32_t index) {
    const screens::ButtonGeometry* g = screens::GeometryOf(screens::geometry::Config + index);
    Step(g->screen.x + 2, g->screen.y + 2);
    Step(g->screen.x + 2, g->screen.y + 2, false, true);
  }
  // The level the knob of slider row `top` is drawn at, from where its colour is.
  int32_t KnobLevelDrawn(int32_t top) {
    for (int32_t level = 0; level <= 9; ++level) {
      const int32_t x = level == 9 ? 655 : 254 + 44 * level;
      if (PixelAt(gfx::MainCanvas(), x + 12, top + 12) == KnobColour) return level;
    }
    return -1;
  }
  int32_t RestState(int32_t index) { return screens::ButtonTable.Records[static_cast<size_t>(index)].restState; }
};

TEST_F(ConfigScreenTest, TheSliderTakesTheLevelUnderThePointerAndDrawsItsKnob) {
  struct Case {
    int32_t x;
    int32_t level;
  };
  const Case cases[] = {{254, 0}, {298, 0}, {299, 1}, {600, 7}, {655, 9}, {694, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Step(c.x, 170, true);
    EXPECT_EQ(Screens.ConfigEditCopy[4], c.level);
    EXPECT_EQ(KnobLevelDrawn(163), c.level);
  }
  // Outside the hit area, or without the button held, nothing moves.
  Step(700, 170, true);
  Step(400, 170);
  EXPECT_EQ(Screens.ConfigEditCopy[4], 9);
  EXPECT_EQ(save::System.ConfigValues[4], 5) << "only the copy is edited";
}

TEST_F(ConfigScreenTest, ALeftRowKeepsTheLastLevelInsideIt) {
  Step(400, 200, true);  // effects: (146 x 9) / 401 = 3
  Step(500, 200 + 30, true);  // below the row (into the voice row's gap)
  Step(500, 260, true);
  Step(500, 260, false, true);
  EXPECT_EQ(Screens.ConfigEditCopy[6], 3);
}

TEST_F(ConfigScreenTest, AnotherCharacterMovesTheVoiceSliderWithoutChangingAValue) {
  const auto before = Screens.ConfigEditCopy;
  ClickButton(13 + 7);
  EXPECT_EQ(Screens.ConfigEditCopy[7], 7);
  EXPECT_EQ(KnobLevelDrawn(227), 7);
  EXPECT_EQ(RestState(13 + 7), screens::Pressed);
  EXPECT_EQ(RestState(13), screens::Normal);
  auto after = Screens.ConfigEditCopy;
  after[7] = before[7];
  EXPECT_EQ(after, before);
  Step(298 + 44 * 2, 235, true);  // the voice slider now edits character 7's level
  EXPECT_EQ(Screens.ConfigEditCopy[27], 2);
  EXPECT_EQ(Screens.ConfigEditCopy[20], 0);
}

TEST_F(ConfigScreenTest, TheRadioGroupsShowTheCopysChoices) {
  struct Case {
    int32_t button;
    int32_t field;
    int32_t value;
    int32_t other;  // a button of the same group, now released
  };
  const Case cases[] = {{9, 0, 3, 6}, {5, 1, 1, 4}, {0, 32, 0, 1}, {3, 33, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ClickButton(c.button);
    EXPECT_EQ(Screens.ConfigEditCopy[static_cast<size_t>(c.field)], c.value);
    EXPECT_EQ(RestState(c.button), screens::Pressed);
    EXPECT_EQ(RestState(c.other), screens::Normal);
  }
}

TEST_F(ConfigScreenTest, DefaultsThenBackLeavesTheSettingsAndOkWritesThem) {
  save::System.DefaultConfig.fill(1);
  const auto settings = save::System.ConfigValues;
  ClickButton(10);
  EXPECT_EQ(Screens.ConfigEditCopy, save::System.DefaultConfig);
  ClickButton(12);
  EXPECT_EQ(save::System.ConfigValues, settings);
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "data" / "sys" / "sys.dat")) << "nothing is written before OK";

  core::Shell.GameMode = core::mode::ConfigScreenSetUp;
  screens::SetupConfigScreen();
  ClickButton(5);  // full screen
  Step(655, 170, true);
  ClickButton(11);
  EXPECT_EQ(save::System.ConfigValues[1], 1);
  EXPECT_EQ(save::System.ConfigValues[4], 9);
  EXPECT_EQ(core::Shell.FullScreenState, 1);
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
  auto written = platform::ReadWholeFile((folder_ / "data" / "sys" / "sys.dat").string());
  ASSERT_TRUE(written);
  std::array<int32_t, save::ConfigValueCount> read{};
  save::ReadConfigTable(*written, read);
  EXPECT_EQ(read, save::System.ConfigValues);
}

}  // namespace
}  // namespace lume::script::test
