// The tick and its countdowns, and what one frame step does with them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "app/window_procedure.h"
#include "platform/headless/scripted_answers.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "script/script.h"

namespace lume::app {
namespace {

class FrameTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    std::string error;
    ASSERT_TRUE(platform::UseHeadlessBackend(platform::HeadlessOptions{}, error)) << error;
    ASSERT_EQ(platform::CreateMainWindow(platform::WindowLayout{}, "test"), platform::CreateWindowResult::Created);
    ASSERT_EQ(platform::CreateDisplay(800, 600), platform::DisplayResult::Ok);
    core::Ticks.TimerId = 7;
  }
};

TEST_F(FrameTickTest, LateMainThreadRunsOneStepWhileCountdownsFallPerTick) {
  core::Ticks.WaitCountdown = 2;
  core::Ticks.MessageCountdown = 5;
  core::Ticks.CellCountdowns[0] = 1;
  core::Ticks.CellCountdowns[51] = 9;
  core::Ticks.CellCountdowns[7] = -2;
  for (int i = 0; i < 4; ++i) FrameTick(7);
  EXPECT_EQ(core::Ticks.TickPending.load(), 1);
  EXPECT_EQ(core::Ticks.TickCounter.load(), 4u);
  EXPECT_EQ(core::Ticks.WaitCountdown.load(), 0);  // never below 0
  EXPECT_EQ(core::Ticks.MessageCountdown.load(), 1);
  EXPECT_EQ(core::Ticks.CellCountdowns[0].load(), 0);
  EXPECT_EQ(core::Ticks.CellCountdowns[51].load(), 5);
  EXPECT_EQ(core::Ticks.CellCountdowns[7].load(), -2);  // only a count above 0 falls

  core::Shell.GameMode = 7;  // a mode that does nothing, so only the step's own effects show
  EXPECT_EQ(FrameStep(), 0);
  EXPECT_EQ(core::Ticks.TickPending.load(), 0);
  // Ticks collapse: a second step without a new tick does nothing.
  core::Input.LeftDownPending = 1;
  EXPECT_EQ(FrameStep(), 0);
  EXPECT_EQ(core::Input.LeftPressed, 0);
}

TEST_F(FrameTickTest, ForeignTimerIdentifierIsIgnored) {
  FrameTick(8);
  EXPECT_EQ(core::Ticks.TickPending.load(), 0);
  EXPECT_EQ(core::Ticks.TickCounter.load(), 0u);
}

TEST_F(FrameTickTest, WaitCountdownSuppressesDispatchButNotInputPolling) {
  core::Ticks.WaitCountdown = 10;
  core::Shell.GameMode = 3;  // would load the title package and move to 4 if dispatched
  for (int tick = 0; tick < 9; ++tick) {
    core::Input.LeftDownPending = tick == 4;
    FrameTick(7);
    FrameStep();
    EXPECT_EQ(core::Shell.GameMode, 3) << "tick " << tick;
    EXPECT_EQ(core::Input.LeftPressed, tick == 4 ? 1 : 0) << "input is polled on every step";
    EXPECT_EQ(core::Shell.HasPresented, 0) << "nothing is presented while waiting";
  }
  FrameTick(7);
  FrameStep();
  EXPECT_EQ(core::Ticks.WaitCountdown.load(), 0);
  EXPECT_EQ(core::Shell.GameMode, 4);
}

TEST_F(FrameTickTest, UnknownGameModesRunOnlyTheCommonSteps) {
  for (int32_t mode : {7, 21, 22, 28, 1000, -1}) {
    core::Shell.GameMode = mode;
    core::Shell.MenuSaveEnabled = 1;
    core::Shell.PopupMenuEnabled = 1;
    ModeDispatcher();
    EXPECT_EQ(core::Shell.GameMode, mode);
    EXPECT_EQ(core::Shell.MenuSaveEnabled, 0);
    EXPECT_EQ(core::Shell.PopupMenuEnabled, 0);
  }
}

TEST_F(FrameTickTest, QuitRequestedEndsWithoutPresenting) {
  core::Shell.GameMode = 7;
  core::Shell.QuitRequested = 1;
  FrameTick(7);
  EXPECT_EQ(FrameStep(), 0);
  EXPECT_FALSE(platform::MainWindowExists());
  EXPECT_EQ(core::Shell.HasPresented, 0);
}

// Yes to the interruption question destroys the window in the middle of the pass; the step then
// ends quietly instead of failing to present (which would show the fatal frame box).
TEST_F(FrameTickTest, WindowDestroyedDuringThePassPresentsNothing) {
  char folder[] = "/tmp/lume-frame-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string sys = std::string(folder) + "/sys";
  ASSERT_EQ(mkdir(sys.c_str(), 0700), 0);
  std::ofstream(sys + "/ad_flame.tim") << std::string(2048, 'x');  // no TIM picture
  core::Shell.ProgramFolder = std::string(folder) + "/";
  // The window procedure releases the display when the window goes, as in the game.
  platform::WindowLayout layout;
  layout.procedure = WindowProcedure;
  platform::DestroyMainWindow();
  ASSERT_EQ(platform::CreateMainWindow(layout, "test"), platform::CreateWindowResult::Created);
  ASSERT_EQ(platform::CreateDisplay(800, 600), platform::DisplayResult::Ok);
  // The folder has no story package either: its boxes come first and take an answer each.
  auto& boxes = platform::HeadlessAnswers().boxes;
  boxes.assign(8, platform::BoxAnswer::Yes);
  core::Shell.GameMode = 3;
  FrameTick(7);
  EXPECT_EQ(FrameStep(), 0);
  EXPECT_LT(boxes.size(), 8u);
  EXPECT_FALSE(platform::MainWindowExists());
  EXPECT_EQ(core::Shell.HasPresented, 0);
  std::filesystem::remove_all(folder);
}

TEST_F(FrameTickTest, SkipOffRequestOnlyOutsideChoicesAndMaps) {
  struct Case {
    int32_t waitState;
    int32_t skipMode;
    uint8_t released;
    int32_t expected;
  };
  for (const Case& c : {Case{0, 1, 1, 1}, Case{2, 1, 1, 0}, Case{3, 1, 1, 0}, Case{1, 0, 1, 0}, Case{1, 1, 0, 0}}) {
    core::Shell.GameMode = 7;
    core::Shell.SkipOffRequest = 0;
    script::Interpreter.WaitState = c.waitState;
    script::Interpreter.SkipMode = c.skipMode;
    core::Input.LeftReleased = c.released;
    ModeDispatcher();
    EXPECT_EQ(core::Shell.SkipOffRequest, c.expected) << "WaitState " << c.waitState;
  }
}

TEST(GameRandomTest, LinearCongruentialSequenceAndBoundedDraw) {
  core::SetGameRandomSeed(0);
  EXPECT_EQ(core::GameRandomNext(), 38u);  // (2531011 >> 16) & 0x7FFF
  EXPECT_EQ(core::GameRandomSeed(), 2531011u);
  uint32_t seed = core::GameRandomSeed();
  EXPECT_EQ(core::GameRandomBelow(0), 0u);
  EXPECT_EQ(core::GameRandomBelow(-5), 0u);
  EXPECT_EQ(core::GameRandomSeed(), seed) << "a bound of 0 or less does not advance";
  core::SetGameRandomSeed(seed);
  uint32_t next = core::GameRandomNext();
  core::SetGameRandomSeed(seed);
  EXPECT_EQ(core::GameRandomBelow(10), next % 10);
}

// The title menu waits for input only once a step there changed nothing and left nothing to
// run: the loop may then let the ticks fire late. A pending click, a countdown or another mode
// keep the ticks coming.
TEST_F(FrameTickTest, TheTitleMenuWaitsForInputOnlyOnceAStepLeftNothingToRun) {
  struct Case {
    const char* name;
    void (*prepare)();
    bool waitsForInputOnly;
  };
  const Case cases[] = {
      {"a quiet title menu", [] {}, true},
      {"a click to come", [] { core::Input.LeftDownPending = 1; }, false},
      {"a release to come", [] { core::Input.LeftUpPending = 1; }, false},
      {"a wheel turn", [] { core::Input.WheelWord = 120; }, false},
      {"a cell's countdown", [] { core::Ticks.CellCountdowns[3] = 5; }, false},
      {"a message's countdown", [] { core::Ticks.MessageCountdown = 5; }, false},
      {"the game", [] { core::Shell.GameMode = core::mode::Game; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::ResetState();
    core::Ticks.TimerId = 7;
    core::Shell.GameMode = core::mode::TitleMenu;
    c.prepare();
    FrameTick(7);
    ASSERT_EQ(FrameStep(), 0);
    EXPECT_EQ(FrameLoop.WaitsForInputOnly, c.waitsForInputOnly);
  }
}

}  // namespace
}  // namespace lume::app
