// The tick and its countdowns, and what one frame step does with them.
#include <gtest/gtest.h>

#include "app/app.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "script/script.h"

namespace lume::app {
namespace {

class FrameTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ticks.reset();
    Shell.reset();
    Input.reset();
    script::Interpreter.reset();
    std::string error;
    ASSERT_TRUE(platform::UseHeadlessBackend(platform::HeadlessOptions{}, error)) << error;
    ASSERT_EQ(platform::CreateMainWindow(platform::WindowLayout{}, "test"), platform::CreateWindowResult::Created);
    ASSERT_EQ(platform::CreateDisplay(800, 600), platform::DisplayResult::Ok);
    Ticks.TimerId = 7;
  }
};

TEST_F(FrameTickTest, LateMainThreadRunsOneStepWhileCountdownsFallPerTick) {
  Ticks.WaitCountdown = 2;
  Ticks.MessageCountdown = 5;
  Ticks.CellCountdowns[0] = 1;
  Ticks.CellCountdowns[51] = 9;
  for (int i = 0; i < 4; ++i) FrameTick(7);
  EXPECT_EQ(Ticks.TickPending.load(), 1);
  EXPECT_EQ(Ticks.TickCounter.load(), 4u);
  EXPECT_EQ(Ticks.WaitCountdown.load(), 0);  // never below 0
  EXPECT_EQ(Ticks.MessageCountdown.load(), 1);
  EXPECT_EQ(Ticks.CellCountdowns[0].load(), 0);
  EXPECT_EQ(Ticks.CellCountdowns[51].load(), 5);

  Shell.GameMode = 7;  // a mode that does nothing, so only the step's own effects show
  EXPECT_EQ(FrameStep(), 0);
  EXPECT_EQ(Ticks.TickPending.load(), 0);
  // Ticks collapse: a second step without a new tick does nothing.
  Input.LeftDownPending = 1;
  EXPECT_EQ(FrameStep(), 0);
  EXPECT_EQ(Input.LeftPressed, 0);
}

TEST_F(FrameTickTest, ForeignTimerIdentifierIsIgnored) {
  FrameTick(8);
  EXPECT_EQ(Ticks.TickPending.load(), 0);
  EXPECT_EQ(Ticks.TickCounter.load(), 0u);
}

TEST_F(FrameTickTest, WaitCountdownSuppressesDispatchButNotInputPolling) {
  Ticks.WaitCountdown = 10;
  Shell.GameMode = 3;  // would load the title package and move to 4 if dispatched
  for (int tick = 0; tick < 9; ++tick) {
    Input.LeftDownPending = tick == 4;
    FrameTick(7);
    FrameStep();
    EXPECT_EQ(Shell.GameMode, 3) << "tick " << tick;
    EXPECT_EQ(Input.LeftPressed, tick == 4 ? 1 : 0) << "input is polled on every step";
    EXPECT_EQ(Shell.HasPresented, 0) << "nothing is presented while waiting";
  }
  FrameTick(7);
  FrameStep();
  EXPECT_EQ(Ticks.WaitCountdown.load(), 0);
  EXPECT_EQ(Shell.GameMode, 4);
}

TEST_F(FrameTickTest, UnknownGameModesRunOnlyTheCommonSteps) {
  for (int32_t mode : {7, 21, 22, 28, 1000, -1}) {
    Shell.GameMode = mode;
    Shell.MenuSaveEnabled = 1;
    Shell.PopupMenuEnabled = 1;
    ModeDispatcher();
    EXPECT_EQ(Shell.GameMode, mode);
    EXPECT_EQ(Shell.MenuSaveEnabled, 0);
    EXPECT_EQ(Shell.PopupMenuEnabled, 0);
  }
}

TEST_F(FrameTickTest, QuitRequestedEndsWithoutPresenting) {
  Shell.GameMode = 7;
  Shell.QuitRequested = 1;
  FrameTick(7);
  EXPECT_EQ(FrameStep(), 0);
  EXPECT_FALSE(platform::MainWindowExists());
  EXPECT_EQ(Shell.HasPresented, 0);
}

TEST_F(FrameTickTest, SkipOffRequestOnlyOutsideChoicesAndMaps) {
  struct Case {
    int32_t waitState;
    int32_t skipMode;
    uint8_t released;
    int32_t expected;
  };
  for (const Case& c : {Case{0, 1, 1, 1}, Case{2, 1, 1, 0}, Case{3, 1, 1, 0}, Case{1, 0, 1, 0}, Case{1, 1, 0, 0}}) {
    Shell.GameMode = 7;
    Shell.SkipOffRequest = 0;
    script::Interpreter.WaitState = c.waitState;
    script::Interpreter.SkipMode = c.skipMode;
    Input.LeftReleased = c.released;
    ModeDispatcher();
    EXPECT_EQ(Shell.SkipOffRequest, c.expected) << "WaitState " << c.waitState;
  }
}

TEST(GameRandomTest, LinearCongruentialSequenceAndBoundedDraw) {
  SetGameRandomSeed(0);
  EXPECT_EQ(GameRandomNext(), 38u);  // (2531011 >> 16) & 0x7FFF
  EXPECT_EQ(GameRandomSeed(), 2531011u);
  uint32_t seed = GameRandomSeed();
  EXPECT_EQ(GameRandomBelow(0), 0u);
  EXPECT_EQ(GameRandomBelow(-5), 0u);
  EXPECT_EQ(GameRandomSeed(), seed) << "a bound of 0 or less does not advance";
  SetGameRandomSeed(seed);
  uint32_t next = GameRandomNext();
  SetGameRandomSeed(seed);
  EXPECT_EQ(GameRandomBelow(10), next % 10);
}

}  // namespace
}  // namespace lume::app
