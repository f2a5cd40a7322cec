// The save and load screens: the list scrolled by the arrows, the wheel and the thumb, the rows
// picked on each screen, the label and comment a save writes, and a load that gives the game back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/headless/scripted_answers.h"
#include "save/save.h"
#include "save/save_game.h"
#include "screens/screens.h"
#include "screens/slot_list.h"
#include "script/message.h"
#include "tests/unit/script/scene_fixture.h"

namespace lume::script::test {
namespace {

using screens::SlotList;

class SlotScreensTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    for (int layer : {10, 11}) gfx::LayerCanvas(layer).Create(800, 600);
    for (save::SaveSlotInfo& slot : save::System.SaveSlotTable) slot = save::SaveSlotInfo{-1, 0, 999, {}, {}};
    std::filesystem::create_directories(folder_ / "data" / "sys");
  }
  void Open(screens::SlotScreen screen) {
    core::Shell.ReturnMode = core::mode::Game;
    if (screen == screens::SlotScreen::Save) {
      screens::SetupSaveScreen();
    } else {
      screens::SetupLoadScreen();
    }
    screen_ = screen;
  }
  // One step of the open screen with the pointer at (x, y); the left button released there when
  // `release`, held when `held`.
  void Step(int32_t x, int32_t y, bool release = false, bool held = false) {
    core::Input.CursorX = x;
    core::Input.CursorY = y;
    core::Input.LeftReleased = release ? 1 : 0;
    core::Input.LeftHeld = held ? 1 : 0;
    if (screen_ == screens::SlotScreen::Save) {
      screens::StepSaveScreen();
    } else {
      screens::StepLoadScreen();
    }
    core::Input.LeftReleased = 0;
    core::Input.WheelUp = core::Input.WheelDown = 0;
  }
  // The pointer brought over (x, y) and clicked there a few steps later, as a player does (a
  // step that redraws the list after a change takes no click).
  void Click(int32_t x, int32_t y) {
    for (int i = 0; i < 3; ++i) Step(x, y);
    Step(x, y, true);
  }
  void ClickRow(int32_t row) { Click(300, 62 + 22 * row + 5); }
  void ClickAction() { Click(542, 578); }
  int32_t ThumbTop() { return screens::GeometryOf(screens::geometry::SlotThumb)->screen.y; }
  // Drags the thumb from where it is by `dy` pixels.
  void DragThumbBy(int32_t dy) {
    const int32_t y = ThumbTop() + 10;
    Step(736, y, false, true);
    Step(736, y + dy, false, true);
    Step(736, y + dy);
  }
  void UseSlot(int32_t slot, int32_t day) { save::System.SaveSlotTable[static_cast<size_t>(slot)].Day = day; }

  screens::SlotScreen screen_ = screens::SlotScreen::Save;
};

TEST_F(SlotScreensTest, TheThumbAndTheArrowsScrollTheListWithinItsHundredSlots) {
  Open(screens::SlotScreen::Load);
  EXPECT_EQ(ThumbTop(), 80);
  struct Drag {
    int32_t dy;
    int32_t thumb;
    int32_t firstRow;
  };
  // From 80: to the bottom (past it is held there), back to the top, then to the middle.
  const Drag drags[] = {{400, 398, 80}, {-500, 80, 0}, {159, 239, 40}};
  for (const Drag& drag : drags) {
    SCOPED_TRACE(drag.dy);
    DragThumbBy(drag.dy);
    EXPECT_EQ(ThumbTop(), drag.thumb);
    EXPECT_EQ(SlotList.FirstRow, drag.firstRow);
  }
  SlotList.FirstRow = 80;
  Click(736, 485);  // scroll down: already at the last row
  EXPECT_EQ(SlotList.FirstRow, 80);
  EXPECT_EQ(ThumbTop(), 398);
  Click(736, 65);  // scroll up
  EXPECT_EQ(SlotList.FirstRow, 79);
  EXPECT_EQ(ThumbTop(), 79 * 318 / 80 + 80);
}

TEST_F(SlotScreensTest, TheWheelScrollsOneRowPerStepLikeTheArrows) {
  Open(screens::SlotScreen::Save);
  Step(300, 560);
  for (int i = 0; i < 3; ++i) {
    core::Input.WheelDown = 1;
    Step(300, 560);
  }
  EXPECT_EQ(SlotList.FirstRow, 3);
  core::Input.WheelUp = 1;
  core::Input.WheelDown = 1;  // down wins when both turned
  Step(300, 560);
  EXPECT_EQ(SlotList.FirstRow, 4);
  core::Input.WheelUp = 1;
  Step(300, 560);
  EXPECT_EQ(SlotList.FirstRow, 3);
  // The screen reopens at the row it was left at.
  Open(screens::SlotScreen::Load);
  EXPECT_EQ(SlotList.FirstRow, 3);
  EXPECT_EQ(ThumbTop(), 3 * 318 / 80 + 80);
}

TEST_F(SlotScreensTest, TheLoadScreenPicksOnlyAUsedSlotTheSaveScreenAnySlot) {
  UseSlot(2, 4);
  Open(screens::SlotScreen::Load);
  ClickRow(1);
  EXPECT_EQ(SlotList.SelectedSlot, -1) << "an empty row is not picked";
  EXPECT_EQ(screens::ButtonTable.Records[screens::Action].restState, screens::Disabled);
  ClickRow(2);
  EXPECT_EQ(SlotList.SelectedSlot, 2);
  EXPECT_EQ(screens::ButtonTable.Records[screens::Action].restState, screens::Normal);
  Click(642, 578);  // drop the selection
  EXPECT_EQ(SlotList.SelectedSlot, -1);
  EXPECT_EQ(screens::ButtonTable.Records[screens::DropSelection].restState, screens::Disabled);

  Open(screens::SlotScreen::Save);
  ClickRow(1);
  EXPECT_EQ(SlotList.SelectedSlot, 1);
}

TEST_F(SlotScreensTest, ASaveWritesTheDayTheLabelOfWhereTheStoryWaitsAndTheComment) {
  std::filesystem::create_directories(folder_ / "data" / "d03");
  Interpreter.Switches[0] = 12;
  const std::string speaker = "   Ren";
  std::memcpy(MessageWindow.Speaker.data(), speaker.data(), speaker.size());
  struct Case {
    uint8_t opcode;
    std::string label;
  };
  const Case cases[] = {
      {'2', "   \x91\x49\x91\xf0\x8e\x88\x92\xbc\x91\x4f"},          // at a choice, centred in 16 columns
      {'b', " \x88\xda\x93\xae\x90\xe6\x91\x49\x91\xf0\x92\xbc\x91\x4f"},  // at a map menu
      {0x27, speaker},                                                 // at a page: who speaks
  };
  Open(screens::SlotScreen::Save);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opcode);
    Interpreter.CurrentOpcode = c.opcode;
    ClickRow(3);
    ClickAction();
    const save::SaveSlotInfo& slot = save::System.SaveSlotTable[3];
    EXPECT_EQ(slot.Day, 12);
    EXPECT_EQ(std::string(screens::TextOf(slot.Label)), c.label);
    EXPECT_EQ(SlotList.SelectedSlot, -1) << "saving drops the selection";
  }
  EXPECT_EQ(std::filesystem::file_size(folder_ / "data" / "d03" / "game.dat"), save::SaveGameFileSize);
  EXPECT_EQ(std::filesystem::file_size(folder_ / "data" / "sys" / "f.dat"), 8400u);
  EXPECT_EQ(std::filesystem::file_size(folder_ / "data" / "sys" / "hd.dat"), 40000u);
}

TEST_F(SlotScreensTest, TheCommentEditorKeepsAtMost36BytesAndCancelKeepsTheComment) {
  struct Case {
    std::string answer;
    std::string comment;  // Shift-JIS
  };
  const Case cases[] = {
      {"text " + std::string(40, 'a'), std::string(36, 'a')},
      // Full-width characters take two bytes; one that would pass the limit ends the comment.
      {"text " + std::string(35, 'b') + "\xe3\x81\x82", std::string(35, 'b')},
      {"text \xe3\x81\x82\xf0\x9f\x98\x80z", "\x82\xa0z"},  // a character without a Shift-JIS form is left out
      {"cancel", "\x82\xa0z"},
  };
  Open(screens::SlotScreen::Save);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    platform::HeadlessAnswers().dialogs.push_back(c.answer);
    Click(400, 530);
    EXPECT_EQ(std::string(screens::TextOf(SlotList.Comment)), c.comment);
    EXPECT_EQ(core::Shell.DialogShown, 0);
  }
}

TEST_F(SlotScreensTest, AFailedSaveLeavesTheSlotsEntryAsItWas) {
  UseSlot(5, 2);
  Interpreter.Switches[0] = 9;
  Open(screens::SlotScreen::Save);
  ClickRow(5);  // no "data\d05" folder: the file cannot be written
  ClickAction();
  EXPECT_EQ(save::System.SaveSlotTable[5].Day, 2);
  EXPECT_NE(Trace().find("セーブできませんでした"), std::string::npos);
  EXPECT_EQ(core::Shell.GameMode, core::mode::SaveScreen) << "the game goes on on the save screen";
}

TEST_F(SlotScreensTest, BackReturnsToWhereTheScreenWasOpenedAndALoadRunsTheSavedGame) {
  std::filesystem::create_directories(folder_ / "data" / "d00");
  Interpreter.RememberedSpeaker = 1;
  Interpreter.Switches[0] = 3;
  Open(screens::SlotScreen::Save);
  ClickRow(0);
  ClickAction();
  Click(742, 578);  // back
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);

  Interpreter.Switches[0] = 8;
  Interpreter.RememberedSpeaker = 4;
  MessageWindow.CurrentSpeaker = 4;
  Interpreter.SkipMode = 1;
  Open(screens::SlotScreen::Load);
  ClickRow(0);
  ClickAction();
  EXPECT_EQ(core::Shell.GameMode, core::mode::Game);
  EXPECT_EQ(Interpreter.Switches[0], 3);
  EXPECT_EQ(MessageWindow.CurrentSpeaker, 1);
  EXPECT_EQ(Interpreter.SkipMode, 0);

  // Opened from the title, back goes to the title without giving a game picture back.
  core::Shell.GameMode = core::mode::LoadScreenSetUp;
  screens::SetupLoadScreen();
  screen_ = screens::SlotScreen::Load;
  core::Shell.ReturnMode = core::mode::TitleLoad;
  Click(742, 578);
  EXPECT_EQ(core::Shell.GameMode, core::mode::TitleLoad);
}

}  // namespace
}  // namespace lume::script::test
