// The per-step input made from the window's messages, the pop-up menu choice and the commands.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/window_procedure.h"
#include "platform/headless/scripted_answers.h"
#include "platform/headless_options.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "save/save.h"

namespace lume::app {
namespace {

using platform::Message;
using platform::MessageKind;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    // Commands that start a game write its files into the game folder: a folder of the test's own
    // instead of the working folder.
    char folder[] = "/tmp/lume-input-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    core::Shell.ProgramFolder = folder_ + "/";
    std::string error;
    ASSERT_TRUE(platform::UseHeadlessBackend(platform::HeadlessOptions{}, error)) << error;
    layout_.procedure = WindowProcedure;
    ASSERT_EQ(platform::CreateMainWindow(layout_, "input-test"), platform::CreateWindowResult::Created);
    DrainQueue();
  }

  // Handles every queued message, as the message loop does between two logic steps.
  void DrainQueue() {
    platform::Message message;
    while (!platform::Queue().messages.empty()) {
      platform::GetMessage(message);
      platform::DispatchMessage(message);
    }
  }

  void Send(MessageKind kind, int32_t param1 = 0) {
    platform::PostMessage(Message{kind, param1});
    DrainQueue();
  }

  void TearDown() override { std::filesystem::remove_all(folder_); }

  platform::WindowLayout layout_;
  std::string folder_;
};

TEST_F(InputTest, AClickWithinOneTickGivesAPressThenARelease) {
  Send(MessageKind::LeftDown);
  Send(MessageKind::LeftUp);
  InputPoll();
  EXPECT_EQ(core::Input.LeftPressed, 1);
  EXPECT_EQ(core::Input.LeftReleased, 0);
  EXPECT_EQ(core::Input.LeftHeld, 1);
  InputPoll();
  EXPECT_EQ(core::Input.LeftPressed, 0);
  EXPECT_EQ(core::Input.LeftReleased, 1);
  EXPECT_EQ(core::Input.LeftHeld, 0);
  InputPoll();
  EXPECT_EQ(core::Input.LeftReleased, 0) << "edges live for one step";
}

TEST_F(InputTest, RightPressIsNotReportedButItsReleaseIs) {
  Send(MessageKind::RightDown);
  InputPoll();
  EXPECT_EQ(core::Input.RightReleased, 0);
  Send(MessageKind::RightUp);
  InputPoll();
  EXPECT_EQ(core::Input.RightReleased, 1);
}

TEST_F(InputTest, CursorAndWheelWaitWhileTheWindowIsUnfocused) {
  ASSERT_EQ(core::Shell.WindowFocused, 1) << "a new window is focused";
  platform::PostMessage(Message{MessageKind::MouseWheel, platform::WheelStepDown});
  DrainQueue();
  InputPoll();
  EXPECT_EQ(core::Input.WheelDown, 1);
  InputPoll();
  EXPECT_EQ(core::Input.WheelDown, 0) << "the wheel word is consumed";

  Send(MessageKind::ActivateApp, 0);
  core::Input.CursorX = 12;
  core::Input.CursorY = 34;
  Send(MessageKind::MouseWheel, platform::WheelStepUp);
  InputPoll();
  EXPECT_EQ(core::Input.WheelUp, 0);
  EXPECT_EQ(core::Input.CursorX, 12);
  EXPECT_EQ(core::Input.CursorY, 34);
  Send(MessageKind::ActivateApp, 1);
  InputPoll();
  EXPECT_EQ(core::Input.WheelUp, 1) << "the kept wheel turn arrives with the focus";
  EXPECT_EQ(core::Input.CursorX, 0);
}

TEST_F(InputTest, KeysLatchUntilFlushed) {
  for (platform::Key key : {platform::Key::Return, platform::Key::Space, platform::Key::Left, platform::Key::Right}) {
    Send(MessageKind::KeyDown, static_cast<int32_t>(key));
  }
  InputPoll();
  InputPoll();
  EXPECT_EQ(core::Input.KeyReturn + core::Input.KeySpace + core::Input.KeyLeft + core::Input.KeyRight, 4);
  platform::PostMessage(Message{MessageKind::LeftDown});
  platform::PostMessage(Message{MessageKind::Paint});
  core::InputFlush();
  EXPECT_EQ(core::Input.KeyReturn + core::Input.KeySpace + core::Input.KeyLeft + core::Input.KeyRight, 0);
  ASSERT_EQ(platform::Queue().messages.size(), 1u) << "pointer messages are removed, others stay";
  EXPECT_EQ(platform::Queue().messages.front().kind, MessageKind::Paint);
}

TEST_F(InputTest, MinimisingStopsLogicAndRestoringResumesIt) {
  Send(MessageKind::Size, static_cast<int32_t>(platform::SizeType::Minimized));
  EXPECT_EQ(core::Shell.WindowActive, 0);
  Send(MessageKind::Size, static_cast<int32_t>(platform::SizeType::Restored));
  EXPECT_EQ(core::Shell.WindowActive, 1);
}

// The right click's menu: which one is offered and whether a queued choice gets through.
TEST_F(InputTest, RightClickOffersTheMenuOfTheMoment) {
  struct Case {
    int32_t gameMode;
    int32_t extraKind;
    int32_t menuSave;
    int32_t popupEnabled;
    int32_t pick;
    bool offered;
    bool accepted;  // the pick is enabled in the menu offered
  };
  const Case cases[] = {
      {0, 0, 1, 1, 40004, true, true},     // waiting for the player: SAVE enabled
      {0, 0, 0, 1, 40004, true, false},    // otherwise grayed
      {0, 0, 0, 1, 40007, true, true},
      {27, 0, 1, 1, 40007, true, true},    // "IDR_MENU_2" by ExtraKind 0
      {27, 0, 1, 1, 40004, true, false},   // SAVE stays grayed in an extra script
      {27, 1, 0, 1, 40013, true, true},    // the gift menu
      {27, 2, 0, 1, 40012, true, true},    // the event menu
      {27, 2, 0, 1, 40013, true, false},
      {6, 0, 0, 0, 40008, false, false},   // no menu outside the scripts
  };
  for (const Case& c : cases) {
    core::Shell.GameMode = c.gameMode;
    core::Shell.ExtraKind = c.extraKind;
    core::Shell.MenuSaveEnabled = c.menuSave;
    core::Shell.PopupMenuEnabled = c.popupEnabled;
    platform::HeadlessAnswers().menus.clear();
    platform::HeadlessAnswers().menus.push_back(c.pick);
    platform::DispatchMessage(Message{MessageKind::RightUp});
    EXPECT_EQ(platform::HeadlessAnswers().menus.empty(), c.offered) << "mode " << c.gameMode;
    bool commandPosted = !platform::Queue().messages.empty() &&
                         platform::Queue().messages.back().kind == MessageKind::Command &&
                         platform::Queue().messages.back().param1 == c.pick;
    EXPECT_EQ(commandPosted, c.accepted) << "mode " << c.gameMode << " pick " << c.pick;
    platform::Queue().messages.clear();
  }
}

TEST_F(InputTest, CommandsMoveBetweenScreens) {
  struct Case {
    int32_t command;
    int32_t gameMode;
    int32_t expectedMode;
    int32_t expectedReturn;
  };
  const Case cases[] = {
      {40004, 0, 12, 0},    // SAVE from the game
      {40004, 27, 27, -1},  // SAVE only in the game
      {40005, 6, 8, 6},     // LOAD from anywhere
      {40006, 0, 15, -1},   // CONFIG keeps ReturnMode
      {40007, 0, 3, -1},
      {40012, 27, 25, -1},
      {40013, 27, 17, -1},
      {40003, 0, 0, -1},    // does nothing
      {1002, 0, 0, -1},     // Alt+Enter does nothing
  };
  for (const Case& c : cases) {
    core::Shell.GameMode = c.gameMode;
    core::Shell.ReturnMode = -1;
    platform::DispatchMessage(Message{MessageKind::Command, c.command});
    EXPECT_EQ(core::Shell.GameMode, c.expectedMode) << c.command;
    EXPECT_EQ(core::Shell.ReturnMode, c.expectedReturn) << c.command;
  }
}

// The debug command unlocks every event and CG record in use, wherever the game stands.
TEST_F(InputTest, TheUnlockCommandUnlocksTheRecordsInUse) {
  for (save::EventRecord& record : save::System.EventTable) record.Category = -1;
  for (save::CgRecord& record : save::System.CgTable) record.Category = -1;
  save::System.EventTable[12].Category = 3;
  save::System.CgTable[7].Category = 0;
  core::Shell.GameMode = core::mode::TitleMenu;
  platform::DispatchMessage(Message{MessageKind::Command, 40009});
  EXPECT_EQ(save::System.EventTable[12].Seen, 1);
  EXPECT_EQ(save::System.EventTable[13].Seen, 0);
  EXPECT_EQ(save::System.CgTable[7].Unlocked, 1);
  EXPECT_EQ(save::System.CgTable[8].Unlocked, 0);
  EXPECT_EQ(core::Shell.GameMode, core::mode::TitleMenu);
}

}  // namespace
}  // namespace lume::app
