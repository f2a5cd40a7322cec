// The title menu: each button's screen, the music stopped in the same step, and the quit
// question whose Cancel keeps the menu as it was.
#include <gtest/gtest.h>

#include "platform/headless/scripted_answers.h"
#include "screens/screens.h"
#include "tests/unit/script/script_fixture.h"

namespace lume::script::test {
namespace {

// Fixture for the title menu tests: each test starts on the title menu, set up once with 800 x 600
// canvases, and TearDown destroys the canvas set again.
class TitleMenuTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    gfx::MainCanvas().Create(800, 600);
    for (int i = 0; i < gfx::ScreenCanvasCount; ++i) gfx::ScreenCanvas(i).Create(800, 600);
    // The menu is set up from its set-up mode; the first test checks that the setup leaves
    // GameMode at TitleMenu.
    core::Shell.GameMode = core::mode::TitleMenuSetUp;
    screens::SetupTitleMenu();
  }
  void TearDown() override {
    gfx::DestroyCanvasSet();
    ScriptTest::TearDown();
  }
  // A click on title button i: the pointer on it, then released there.
  void Choose(int32_t i) {
    core::Input.CursorX = 160;
    // Title buttons begin at y 237 and lie 56 pixels apart, so 24 pixels down lands inside button
    // i; for button 2 that is 237 + 112 + 24 = 373.
    core::Input.CursorY = 237 + 56 * i + 24;
    core::Input.LeftReleased = 1;
    screens::StepTitleMenu();
    // The release is cleared after the step so a later step does not see it again.
    core::Input.LeftReleased = 0;
  }
  int MusicStops() {
    const std::string trace = Trace();
    int stops = 0;
    // Each stop on channel 0 in the trace counts once; moving on one byte past a match lets the
    // search find the next.
    for (size_t at = 0; (at = trace.find("\"op\":\"stop\",\"channel\":0", at)) != std::string::npos; ++at) ++stops;
    return stops;
  }
};

TEST_F(TitleMenuTest, EachButtonOpensItsScreenAndStopsTheMusicInTheSameStep) {
  EXPECT_EQ(core::Shell.GameMode, core::mode::TitleMenu);
  EXPECT_EQ(screens::ButtonTable.Count, 6);
  struct Case {
    int32_t button;
    int32_t mode;
    int32_t returnMode;
  };
  // New game leaves ReturnMode untouched at -1; every other screen returns to TitleLoad.
  const Case cases[] = {{0, core::mode::NewGame, -1},
                        {1, core::mode::LoadScreenSetUp, core::mode::TitleLoad},
                        {2, core::mode::CgModeSetUp, core::mode::TitleLoad},
                        {3, core::mode::MusicRoomSetUp, core::mode::TitleLoad},
                        {4, core::mode::GiftBoxSetUp, core::mode::TitleLoad}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    core::Shell.GameMode = core::mode::TitleMenu;
    core::Shell.ReturnMode = -1;
    Choose(c.button);
    EXPECT_EQ(core::Shell.GameMode, c.mode);
    EXPECT_EQ(core::Shell.ReturnMode, c.returnMode);
  }
  // Five choices, five stops: the music stops in the same step as each choice.
  EXPECT_EQ(MusicStops(), 5);
}

TEST_F(TitleMenuTest, QuitAsksAndCancelKeepsTheMenu) {
  // Answers are queued before the click that asks; Cancel first, then Ok for the second quit.
  platform::HeadlessAnswers().boxes.push_back(platform::BoxAnswer::Cancel);
  Choose(5);
  EXPECT_EQ(core::Shell.GameMode, core::mode::TitleMenu);
  EXPECT_EQ(core::Shell.QuitRequested, 0);
  EXPECT_EQ(core::Shell.DialogShown, 0);
  platform::HeadlessAnswers().boxes.push_back(platform::BoxAnswer::Ok);
  Choose(5);
  EXPECT_EQ(core::Shell.QuitRequested, 1);
  const std::string trace = Trace();
  EXPECT_NE(trace.find("\"text\":\"終了しますか\",\"caption\":\"終了確認\",\"buttons\":\"okcancel\""), std::string::npos)
      << trace;
  // The same first and last position means one stop at most; the next check rules out none.
  EXPECT_EQ(trace.find("\"op\":\"stop\",\"channel\":0"), trace.rfind("\"op\":\"stop\",\"channel\":0"))
      << "the music stops only after the confirmed quit";
  EXPECT_NE(trace.find("\"op\":\"stop\",\"channel\":0"), std::string::npos);
}

TEST_F(TitleMenuTest, RightClickAndTheWheelDoNothing) {
  core::Input.RightReleased = 1;
  core::Input.WheelUp = 1;
  screens::StepTitleMenu();
  EXPECT_EQ(core::Shell.GameMode, core::mode::TitleMenu);
}

}  // namespace
}  // namespace lume::script::test
