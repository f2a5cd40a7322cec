// The control bar beside the message window: its keys and toggles, hiding the window, the
// screens it opens over the game, and the pop-up menu's offer while a page is shown.
#include <gtest/gtest.h>

#include "app/app.h"
#include "platform/virtual_audio.h"
#include "screens/screens.h"
#include "tests/unit/script/window_fixture.h"
#include "tests/unit/sound/sound_test_support.h"

namespace lume::script::test {
namespace {

using screens::ButtonTable;

// Builds on the message window of WindowTest: the bar is connected after the window is set up, and
// the configuration lets whole pages show at once and lets skipping be turned on.
class ControlBarTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    screens::ConnectControlBar();
    save::System.ConfigValues[0] = 3;   // whole pages at once
    save::System.ConfigValues[32] = 1;  // skipping allowed
  }
  // A message of `pages` pages shown to its last page, read before when `read`.
  void ShowPages(int pages, bool read = true) {
    // Three lines make one page here, so `pages` pages need pages * 3 lines: ShowPages(3) gives
    // nine lines of "x" and, in the arrow-key test, three history entries.
    std::vector<std::string> lines(static_cast<size_t>(pages) * 3, "x");
    // Message 7's read flag is what the skip button follows: an unread message leaves it disabled,
    // as the test of the skip button checks.
    save::System.ReadMessageFlags[7] = read ? 1 : 0;
    Start(Message(7, "Ren", lines));
    Frame();  // the first page opens
    for (int page = 1; page < pages; ++page) {
      Frame();  // complete
      Click();  // turned
      Frame();  // the next page opens
    }
    // The last page's "complete" frame: after it the page waits for the player.
    Frame();
  }
  // One control-bar step with a key latched.
  int32_t Key(int32_t core::InputState::*key) {
    // The key stays latched in core::Input until the step; the arrow-key test checks that the step
    // clears it whether or not it acted on it.
    core::Input.*key = 1;
    return screens::ControlBarStep();
  }
  int32_t ClickButton(int32_t index) {
    // The rectangle comes from the record's current geometry, not from the button index: the skip
    // button's geometry changes between SkipOn and SkipOff, so the lookup follows what is drawn
    // now.
    const screens::ButtonGeometry* g = screens::GeometryOf(ButtonTable.Records[static_cast<size_t>(index)].geometry);
    core::Input.CursorX = g->screen.x + 4;
    core::Input.CursorY = g->screen.y + 4;
    core::Input.LeftReleased = 1;
    const int32_t handled = screens::ControlBarStep();
    // Cleared after the one step so that later steps do not see the same release again.
    core::Input.LeftReleased = 0;
    return handled;
  }
};

TEST_F(ControlBarTest, TheArrowKeysPageTheHistoryOnlyWhereItCanGo) {
  ShowPages(3);
  ASSERT_EQ(History.Table.Count, 3);
  struct Step {
    int32_t core::InputState::*key;
    int32_t handled;
    int32_t cursor;
  };
  // The cursor starts at the newest of the three entries, 2. Right there and Left at 0 are not
  // handled (0) and leave the cursor where it was; the other presses move it by one.
  const Step steps[] = {
      {&core::InputState::KeyRight, 0, 2},  // at the newest entry already
      {&core::InputState::KeyLeft, 1, 1},   {&core::InputState::KeyLeft, 1, 0},
      {&core::InputState::KeyLeft, 0, 0},   // nothing older
      {&core::InputState::KeyRight, 1, 1},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(Key(step.key), step.handled);
    EXPECT_EQ(History.Table.Cursor, step.cursor);
    EXPECT_EQ(core::Input.KeyLeft + core::Input.KeyRight, 0) << "the keys are used up";
  }
  // Older entries do not turn the page; to the newest one and the next click does.
  EXPECT_EQ(Click(), 1);
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
  // Button 3 takes the history back to its newest entry, 2.
  EXPECT_EQ(ClickButton(3), 1);
  EXPECT_EQ(History.Table.Cursor, 2);
}

TEST_F(ControlBarTest, SpaceHidesTheWindowAndAClickShowsItAgain) {
  ShowPages(1);
  // The colour the window draws at (400, 530), kept to check that showing the window again draws
  // the same.
  const Bgr withWindow = ScreenAt(400, 530);
  EXPECT_EQ(Key(&core::InputState::KeySpace), 1);
  EXPECT_EQ(MessageWindow.WindowVisible, 0);
  // With the window hidden the scene's own colour shows through at that point.
  EXPECT_EQ(ScreenAt(400, 530), SceneColour);
  EXPECT_EQ(Click(), 1) << "the click shows the window and turns no page";
  EXPECT_EQ(MessageWindow.WindowVisible, 1);
  EXPECT_EQ(ScreenAt(400, 530), withWindow);
  EXPECT_EQ(MessageWindow.PageState, PageComplete);
  EXPECT_EQ(Click(), 1);
  EXPECT_EQ(MessageWindow.PageState, PageToRead);
}

TEST_F(ControlBarTest, SkipAndAutoExcludeEachOtherAndAClickEndsSkipping) {
  ShowPages(2);
  EXPECT_EQ(ClickButton(10), 1);
  EXPECT_EQ(Interpreter.SkipMode, 1);
  // The skip button's record changes its geometry to show its state, so its picture follows
  // SkipMode.
  EXPECT_EQ(ButtonTable.Records[10].geometry, screens::geometry::SkipOn);
  EXPECT_EQ(ClickButton(11), 1);
  EXPECT_EQ(Interpreter.AutoMode, 1);
  EXPECT_EQ(Interpreter.SkipMode, 0);
  EXPECT_EQ(ButtonTable.Records[10].geometry, screens::geometry::SkipOff);
  // Turning skip on while auto is on turns auto off: the two modes exclude each other both ways.
  EXPECT_EQ(ClickButton(10), 1);
  EXPECT_EQ(Interpreter.AutoMode, 0);
  // A click anywhere while skipping asks the bar to turn skipping off.
  core::Shell.GameMode = core::mode::Game;
  core::Input.LeftReleased = 1;
  // The whole mode dispatcher runs, not only the bar: the click while skipping raises
  // SkipOffRequest, the bar turns skipping off, and the request is cleared once served.
  app::ModeDispatcher();
  EXPECT_EQ(Interpreter.SkipMode, 0);
  EXPECT_EQ(core::Shell.SkipOffRequest, 0);
}

TEST_F(ControlBarTest, AnUnreadMessageShowsTheSkipButtonDisabled) {
  ShowPages(1, false);
  // The rest state is set by a step, so one step follows each change of the read flag or of the
  // configuration.
  screens::ControlBarStep();
  EXPECT_EQ(ButtonTable.Records[10].restState, screens::Disabled);
  ShowPages(1, true);
  screens::ControlBarStep();
  EXPECT_EQ(ButtonTable.Records[10].restState, screens::Normal);
  save::System.ConfigValues[32] = 0;
  screens::ControlBarStep();
  EXPECT_EQ(ButtonTable.Records[10].restState, screens::Disabled) << "the configuration forbids skipping";
}

TEST_F(ControlBarTest, EnabledButtonsFollowTheGame) {
  ShowPages(1);
  struct Case {
    int32_t mode;
    int32_t day;
    bool save, load, gauge, keyword;
  };
  // Switch 0 serves as the day. Day 0 disables the gauge and the keyword buttons; ExtraScript
  // disables save, load and the gauge; TitleScript disables save and the gauge but keeps load.
  for (const Case& c : {Case{core::mode::Game, 3, true, true, true, true}, Case{core::mode::Game, 0, true, true, false, false},
                        Case{core::mode::ExtraScript, 3, false, false, false, true},
                        Case{core::mode::TitleScript, 3, false, true, false, true}}) {
    SCOPED_TRACE(c.mode);
    core::Shell.GameMode = c.mode;
    Interpreter.Switches[0] = c.day;
    // ControlBarSetUp reads the mode and switch 0 afresh on every call, so one fixture checks
    // every case in turn.
    screens::ControlBarSetUp();
    auto enabled = [](int32_t i) { return ButtonTable.Records[static_cast<size_t>(i)].restState != screens::Disabled; };
    EXPECT_EQ(enabled(5), c.save);
    EXPECT_EQ(enabled(6), c.load);
    EXPECT_EQ(enabled(12), c.gauge);
    EXPECT_EQ(enabled(8), c.keyword);
  }
}

TEST_F(ControlBarTest, ThePopUpMenuOffersSaveWhileAPageIsShown) {
  core::Shell.GameMode = core::mode::Game;
  save::System.ReadMessageFlags[7] = 1;
  Start(Message(7, "Ren", {"x"}));
  app::ModeDispatcher();  // the page opens
  app::ModeDispatcher();
  EXPECT_EQ(core::Shell.MenuSaveEnabled, 1) << "a page waits for the player";
  core::Input.LeftReleased = 1;
  app::ModeDispatcher();  // the click turns the page; the message ends
  core::Input.LeftReleased = 0;
  app::ModeDispatcher();
  EXPECT_EQ(core::Shell.MenuSaveEnabled, 0) << "no page is shown";
}

// Adds a sound device on the virtual audio device and a looping wave file to the control bar
// fixture, for the screens that pause and resume sound.
class OverlayTest : public ControlBarTest {
 protected:
  void SetUp() override {
    ControlBarTest::SetUp();
    core::Shell.WindowActive = 1;
    ASSERT_EQ(sound::InitSoundDeviceOn(audio_), 1);
    // Configuration field 6 at its top level, 9, before the volume table is built from the
    // configuration values.
    save::System.ConfigValues[6] = 9;
    sound::BuildVolumeTable(save::System.ConfigValues);
    // A stereo sine of amplitude 8000, written next to the game for PlayChannel to load.
    sound::testing::WriteFile((folder_ / "loop.wav").string(),
                              sound::testing::StereoWave(sound::testing::Sine(44100, 8000)));
  }
  void TearDown() override {
    // The device is shut before the base fixture tears down.
    sound::ShutdownSoundDevice();
    ControlBarTest::TearDown();
  }
  platform::VirtualAudioDevice audio_;
};

TEST_F(OverlayTest, ConfigPausesThePlayingChannelsAndClosingGivesBackPictureAndSounds) {
  core::Shell.GameMode = core::mode::Game;
  ShowPages(1);
  sound::PlayChannel(3, "loop.wav", sound::PlayLooping);
  // One tick of the virtual device so channel 3 is playing before the screen opens.
  audio_.RunTick();
  gfx::Canvas game;
  game.Create(800, 600);
  // The game's picture before the screen opens; SamePixels below compares the picture given back
  // with it.
  gfx::Blit(gfx::MainCanvas(), game, 0, 0, 0, 0, 0, 0);
  // Button 7 opens the configuration screen over the game, pausing the channels that play at that
  // moment.
  EXPECT_EQ(ClickButton(7), 1);
  EXPECT_EQ(core::Shell.GameMode, core::mode::ConfigScreenSetUp);
  EXPECT_FALSE(sound::ChannelPlaying(3));
  // Channel 4 was never started: it must stay silent now and after closing.
  EXPECT_FALSE(sound::ChannelPlaying(4));
  // The screen draws over the whole picture; closing it gives the game back.
  gfx::Fill(gfx::MainCanvas(), 1, 2, 3, 0, 0, 0, 0);
  screens::CloseScreenOverGame(false);
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
  EXPECT_TRUE(lume::testing::SamePixels(gfx::MainCanvas(), game));
  // The paused channel plays again only after the next tick of the device.
  audio_.RunTick();
  EXPECT_TRUE(sound::ChannelPlaying(3));
  EXPECT_FALSE(sound::ChannelPlaying(4)) << "only what was playing resumes";
}

TEST_F(OverlayTest, ScreensOpenedWithAReturnComeBackToTheModeTheyWereOpenedFrom) {
  core::Shell.GameMode = core::mode::Game;
  ShowPages(1);
  // Button 6 opens the load screen and keeps the mode it was opened from in ReturnMode.
  EXPECT_EQ(ClickButton(6), 1);
  EXPECT_EQ(core::Shell.GameMode, core::mode::LoadScreenSetUp);
  EXPECT_EQ(core::Shell.ReturnMode, core::mode::Game);
  // The set-up is called directly here, moving the mode from LoadScreenSetUp to LoadScreen.
  screens::SetupLoadScreen();
  EXPECT_EQ(core::Shell.GameMode, core::mode::LoadScreen);
  // Back: the load screen's button at (700, 565).
  core::Input.CursorX = 720;
  core::Input.CursorY = 575;
  core::Input.LeftReleased = 1;
  // Back sets the mode to the ReturnMode kept when the screen opened, here Game.
  screens::StepLoadScreen();
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
}

}  // namespace
}  // namespace lume::script::test
