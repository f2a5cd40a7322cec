// Frames of the event replay list as the sample game shows it: its background, its button sheet,
// its unlock tables and its package, the list drawn by the screen and a replay of the sample's
// day stepped by the mode dispatcher. (The program reaches the list through the CG gallery; here
// the dispatcher is entered at the list's GameMode.)
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "gfx/text.h"
#include "save/save.h"
#include "screens/screens.h"
#include "script/colour_settings.h"
#include "tests/unit/screens/dispatcher_steps.h"
#include "tests/unit/script/scene_fixture.h"
#include "tests/unit/support/golden_image.h"
#include "tests/unit/support/headless_run.h"

namespace lume::script::test {
namespace {

using lume::testing::Area;
using lume::testing::MatchesGolden;

// The rows' titles are drawn by the platform's font renderer: a little room for its antialiasing.
constexpr lume::testing::GoldenTolerance TextTolerance{32, 8};
constexpr Area FirstRows{96, 186, 288, 54};  // rows 0 and 1 of the left column

class ReplayFramesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_TRUE(game_.Build("replay-frames"));
    core::Shell.ProgramFolder = game_.Folder().string() + "/";
    std::string error;
    ASSERT_EQ(gfx::CreateFonts(error), 1) << error;
    save::LoadUnlockTables();
    // The colours (the titles' shadow among them) as the title package's load left them.
    ColourSettings.SetDefaults();
    // The first morning and a day seen, the extra episode opened; the ending not reached.
    for (size_t n : {0, 1, 2}) save::System.EventTable[n].Seen = 1;
  }
  void TearDown() override {
    gfx::DeleteFonts();
    SceneTest::TearDown();
  }

  void Tick(int32_t x, int32_t y, bool release = false) { screens::testing::DispatcherStep(x, y, release); }
  void Click(int32_t x, int32_t y) {
    Tick(x, y);
    Tick(x, y, true);
  }
  gfx::Canvas Crop(const Area& a) {
    gfx::Canvas canvas;
    canvas.Create(a.w, a.h);
    gfx::Blit(gfx::MainCanvas(), canvas, a.x, a.y, a.w, a.h, 0, 0);
    return canvas;
  }

  lume::testing::HeadlessGame game_;
};

TEST_F(ReplayFramesTest, TheListShowsEachCategorysScenesAndComesBackAfterAReplay) {
  screens::Screens.ExtraCategory = 0;
  core::Shell.GameMode = core::mode::EventReplaySetUp;
  Tick(790, 590);
  // Mina's tab: the first morning to replay, then the extra episode's row, which the list
  // never offers; the list's own switch lit, the first tab chosen.
  EXPECT_TRUE(MatchesGolden(gfx::MainCanvas(), "replay_list_first", TextTolerance));
  Tick(200, 196);
  EXPECT_TRUE(MatchesGolden(Crop(FirstRows), "replay_rows_hover", TextTolerance));

  // Ren's tab: a day to replay, the ending not yet seen.
  Click(240, 20);
  Tick(790, 590);
  EXPECT_EQ(screens::Screens.ExtraCategory, 1);
  EXPECT_TRUE(MatchesGolden(gfx::MainCanvas(), "replay_list_days", TextTolerance));
  const gfx::Canvas list = Crop(lume::testing::WholePicture);

  // The day replayed: its fade, its afternoon's page read by a click every fourth tick, its
  // evening, and the list of its tab again.
  Click(200, 196);
  ASSERT_EQ(core::Shell.GameMode, core::mode::EventReplay);
  int ticks = 0;
  for (; ticks < 400 && core::Shell.GameMode != core::mode::EventReplaySetUp; ++ticks) Tick(400, 300, ticks % 4 == 3);
  ASSERT_EQ(core::Shell.GameMode, core::mode::EventReplaySetUp) << "the day's evening should end its replay";
  Tick(790, 590);
  EXPECT_EQ(core::Shell.GameMode, core::mode::EventReplay);
  EXPECT_TRUE(SamePicture(gfx::MainCanvas(), list)) << "the list comes back as it was left";
}

}  // namespace
}  // namespace lume::script::test
