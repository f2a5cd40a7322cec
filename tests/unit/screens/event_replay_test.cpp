// The event replay list and the replays it starts: which rows a category offers, the tabs and
// switches, StartReplay with and without a snapshot, and a replay run by the mode dispatcher
// from the list through the fade and the script back to the list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "save/save.h"
#include "screens/screens.h"
#include "script/colour_settings.h"
#include "tests/unit/gfx/blit_test_canvas.h"
#include "tests/unit/screens/dispatcher_steps.h"
#include "tests/unit/script/scene_fixture.h"

namespace lume::script::test {
namespace {

using screens::ButtonTable;
using screens::Screens;

// Button indices of the list: buttons 0, 1 and 2 switch to the title, to this screen and to the CG
// mode; the ten category tabs start at 3 and the twenty scene rows at 13.
constexpr int32_t FirstTab = 3;
constexpr int32_t FirstRow = 13;

// The game package of these tests: switch 5 starts at 55; scene_a registers record 41 (which a
// replay must not do), adds 1 to switch 9, waits a tick and ends its replay; scene_b shows a page.
constexpr const char* GameScript = R"(
switch 5 start = 55
switch 9 counter
label scene_a
  EventSet 41
  SwAdd $counter, 1
  Wait 1
  EndReplay
  End
label scene_b
  Message 1, "", "ページ"
  MessageEnd
  End
)";

// Sets up the list screen's pictures and a game package assembled from GameScript, and gives
// helpers that drive the screen through the mode dispatcher as the frame loop would.
class EventReplayTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    gfx::LayerCanvas(10) = lume::testing::SolidCanvas(800, 600, {30, 60, 90});
    gfx::LayerCanvas(11) = lume::testing::SolidCanvas(800, 600, {0, 255, 0});
    // Category -1 takes every record out of every list, so only the records a test sets are shown.
    for (save::EventRecord& record : save::System.EventTable) record.Category = -1;
    tools::AsmResult game = tools::AssembleScenario(GameScript, "game.txt");
    ASSERT_TRUE(game.errors.empty()) << game.errors.front();
    WriteGameFile("sin.dat", {'g', 'a', 'm', 'e'});
    // The package is written under every extension the assembler produced, beside sin.dat, so that
    // StartReplay can load it fresh.
    for (const char* extension : PackageExtensions) WriteGameFile(std::string("game") + extension, game.files.File(extension));
    // The first two entries of the label table, the starts of scene_a and scene_b, become the
    // records' StartOffset.
    std::memcpy(labels_, game.files.lb.data(), sizeof labels_);
  }

  // A record of the table with its shipped fields.
  save::EventRecord& Record(int32_t n, int32_t category, const char* title, int32_t seen, int32_t label = 0) {
    save::EventRecord& record = save::System.EventTable[static_cast<size_t>(n)];
    record.Category = category;
    // Cleared first because memcpy copies the title without its terminating zero: the rest of the
    // field must be zeros, not an earlier title.
    record.Title.fill(0);
    std::memcpy(record.Title.data(), title, std::strlen(title));
    record.Seen = seen;
    record.StartOffset = labels_[label];
    // -1 as the first colour setting marks a record without a snapshot: such a record replays with
    // the fresh package even when seen.
    record.ColourSettings[0] = -1;
    return record;
  }

  void Open(int32_t category) {
    // Set before the set-up, which opens the list on this category.
    Screens.ExtraCategory = category;
    core::Shell.GameMode = core::mode::EventReplaySetUp;
    screens::SetupEventReplay();
  }

  // Each tick goes through DispatcherStep, so a transition's wait counts down before the
  // dispatcher runs.
  void Tick(int32_t x = 0, int32_t y = 0, bool release = false) { screens::testing::DispatcherStep(x, y, release); }
  // Two steps: the pointer over the button, then the left button released there.
  void Click(int32_t button) {
    const screens::Point32 at = screens::testing::InsideButton(button);
    Tick(at.x, at.y);
    Tick(at.x, at.y, true);
  }
  int32_t RestState(int32_t button) { return ButtonTable.Records[static_cast<size_t>(button)].restState; }
  // The rows that offer a replay.
  std::vector<int32_t> EnabledRows() {
    std::vector<int32_t> rows;
    for (int32_t k = 0; k < 20; ++k) {
      if (RestState(FirstRow + k) != screens::Disabled) rows.push_back(k);
    }
    return rows;
  }

  int32_t labels_[2] = {};
};

// Rows 0..2 show records 40..42 in order and record 43 belongs to another category; only row 1 can
// be picked, 40 being unseen and 42 the extra episode.
TEST_F(EventReplayTest, EveryRecordOfTheCategoryKeepsItsRowOnlyUnlockedScenesCanBePicked) {
  Record(40, 2, "一日目", 0);
  Record(41, 2, "二日目", 1, 1);
  Record(42, 2, "extra", 1);
  Record(43, 3, "三日目", 1);
  Open(2);
  EXPECT_EQ(core::Shell.GameMode, core::mode::EventReplay);
  EXPECT_EQ(EnabledRows(), std::vector<int32_t>{1});
  EXPECT_EQ(RestState(1), screens::Disabled) << "the switch to this screen";
  // Only the tab of the category shown, 2, is pressed.
  for (int32_t t = 0; t < 10; ++t) EXPECT_EQ(RestState(FirstTab + t), t == 2 ? screens::Pressed : screens::Normal) << t;

  Click(FirstRow);      // the locked scene
  Click(FirstRow + 2);  // the extra episode
  EXPECT_EQ(core::Shell.GameMode, core::mode::EventReplay);
  // Picking row 1 stays in EventReplay: the replay begins with a fade, and its script runs only
  // once the fade is done.
  Click(FirstRow + 1);
  EXPECT_EQ(core::Shell.GameMode, core::mode::EventReplay);
  EXPECT_EQ(core::Shell.ExtraKind, core::extra::EventReplay);
  EXPECT_EQ(Interpreter.WaitState, wait::FadeToFill);
  EXPECT_EQ(Interpreter.Ip, static_cast<uint32_t>(labels_[1]));
}

TEST_F(EventReplayTest, ACategoryOfMoreThanTwentyRecordsListsItsFirstTwenty) {
  // Twenty-five seen records, 100..124, of category 4; only record 119 starts at scene_b, so the
  // Ip tells which record a row picked.
  for (int32_t n = 100; n < 125; ++n) Record(n, 4, "日", 1, n == 119 ? 1 : 0);
  Open(4);
  // Rows stop at twenty: records 120..124 get none.
  EXPECT_EQ(EnabledRows().size(), 20u);
  Click(FirstRow + 19);
  EXPECT_EQ(Interpreter.Ip, static_cast<uint32_t>(labels_[1])) << "row 19 replays record 119";
}

TEST_F(EventReplayTest, TabsChooseTheCategoryWhichOutlivesTheScreen) {
  Record(41, 7, "七", 1);
  Open(0);
  EXPECT_TRUE(EnabledRows().empty());
  // The tab changes ExtraCategory and fills the rows again for category 7.
  Click(FirstTab + 7);
  EXPECT_EQ(Screens.ExtraCategory, 7);
  EXPECT_EQ(EnabledRows(), std::vector<int32_t>{0});
  EXPECT_EQ(RestState(FirstTab + 7), screens::Pressed);
  EXPECT_EQ(RestState(FirstTab), screens::Normal);
  Click(1);  // this screen's own switch is disabled
  EXPECT_EQ(core::Shell.GameMode, core::mode::EventReplay);
  Click(2);
  EXPECT_EQ(core::Shell.GameMode, core::mode::CgModeSetUp);
  // Reopened on the category kept in ExtraCategory, before leaving for the title.
  Open(Screens.ExtraCategory);
  Click(0);
  EXPECT_EQ(core::Shell.GameMode, core::mode::TitleLoad);
  core::Shell.GameMode = core::mode::EventReplaySetUp;
  // One dispatcher tick runs the set-up, which reads the category left at 7.
  Tick();
  EXPECT_EQ(RestState(FirstTab + 7), screens::Pressed) << "the list opens on the category left";
}

TEST_F(EventReplayTest, StartReplayLaysTheSnapshotOfAnUnlockedRecordOverAFreshPackage) {
  save::EventRecord& record = Record(41, 0, "朝", 1, 1);
  // Switches 1000 + i and colour settings 7 + i: values that differ from the package's, so each
  // copied element can be told apart.
  for (size_t i = 0; i < record.Switches.size(); ++i) record.Switches[i] = static_cast<int32_t>(i) + 1000;
  record.FillColour = {10, 20, 30};
  for (size_t i = 0; i < record.ColourSettings.size(); ++i) record.ColourSettings[i] = static_cast<int32_t>(i) + 7;
  // The colours drawn start as all 1, to see that StartReplay puts the package's defaults back
  // while the record's settings go to savedCopy.
  ColourSettings.values.fill(1);
  core::Shell.GameMode = core::mode::EventReplay;
  ASSERT_TRUE(StartReplay(41));
  EXPECT_EQ(Interpreter.Switches, record.Switches);
  EXPECT_EQ(ColourSettings.savedCopy, record.ColourSettings);
  EXPECT_EQ(ColourSettings.values, DefaultColourSettings) << "the colours drawn are the package's";
  EXPECT_EQ(Scene.FillColour, record.FillColour);
  // Screen canvas 1 is filled with the record's fill colour, the colour the fade goes to.
  EXPECT_EQ(PixelAt(gfx::ScreenCanvas(1), 400, 300), (Bgr{10, 20, 30}));
  EXPECT_EQ(Interpreter.Ip, static_cast<uint32_t>(labels_[1]));
  EXPECT_EQ(Interpreter.WaitState, wait::FadeToFill);
  // The fade takes steps of 16 levels, one every 2 ticks; the dispatcher test below counts the
  // ticks this gives.
  EXPECT_EQ(Scene.Fade.Step, 16);
  EXPECT_EQ(Scene.Fade.Interval, 2);
  EXPECT_EQ(core::Shell.GameMode, core::mode::EventReplay);
  EXPECT_EQ(&screens::ButtonSheet(), &gfx::PartsCanvas());
}

TEST_F(EventReplayTest, ALockedRecordOrOneWithoutSnapshotReplaysWithTheFreshPackage) {
  struct Case {
    int32_t seen;
    int32_t firstColour;
  };
  // {0, 5}: the record is unseen; {1, -1}: seen, but without a snapshot. In both the record's
  // switches, fill colour and colour settings are left unused.
  for (Case c : {Case{0, 5}, Case{1, -1}}) {
    save::EventRecord& record = Record(41, 0, "朝", c.seen);
    record.Switches.fill(9);
    record.FillColour = {10, 20, 30};
    record.ColourSettings.fill(3);
    record.ColourSettings[0] = c.firstColour;
    // savedCopy and the fill colour are set beforehand, so either a copy from the record (3, {10,
    // 20, 30}) or a package load that changed nothing would show.
    ColourSettings.savedCopy.fill(4);
    Scene.FillColour = {1, 2, 3};
    ASSERT_TRUE(StartReplay(41));
    // Switch 5 holds the package's start value, 55, and switch 9 the package's 0, not the record's
    // 9.
    EXPECT_EQ(Interpreter.Switches[5], 55) << c.seen;
    EXPECT_EQ(Interpreter.Switches[9], 0) << c.seen;
    EXPECT_EQ(ColourSettings.savedCopy[1], 4) << c.seen;
    // The package load made the fill colour black.
    EXPECT_EQ(Scene.FillColour, (std::array<int32_t, 3>{0, 0, 0})) << c.seen;
    EXPECT_EQ(PixelAt(gfx::ScreenCanvas(1), 0, 0), (Bgr{0, 0, 0})) << c.seen;
    EXPECT_EQ(Interpreter.WaitState, wait::FadeToFill);
  }
}

TEST_F(EventReplayTest, ARecordThatCannotBeReplayedChangesNothing) {
  // -1 lies before the script and CodeSize just past its end: both starts are refused.
  for (int32_t start : {-1, static_cast<int32_t>(CodeSize)}) {
    Record(41, 0, "朝", 1).StartOffset = start;
    core::Shell.GameMode = core::mode::EventReplay;
    // 99 in switch 9 shows that a refused start loads no package.
    Interpreter.Switches[9] = 99;
    EXPECT_FALSE(StartReplay(41)) << start;
    EXPECT_EQ(Interpreter.Switches[9], 99);
    EXPECT_EQ(Interpreter.WaitState, wait::None);
  }
  // Record numbers -1 and 512 are refused as well.
  EXPECT_FALSE(StartReplay(-1));
  EXPECT_FALSE(StartReplay(512));
  // The refusal of start -1 is reported in the trace with the record number and the start.
  const std::string trace = Trace();
  EXPECT_NE(trace.find("\"text\":\"StartReplay 41（開始位置 -1 がスクリプトの外です)\",\"caption\":\"StartReplay:\""),
            std::string::npos)
      << trace;
}

TEST_F(EventReplayTest, AReplayFadesRunsItsSceneAndComesBackToTheListOfItsCategory) {
  save::EventRecord& record = Record(41, 3, "雨", 1);
  record.Switches.fill(0);
  record.Switches[9] = 900;
  record.FillColour = {0, 0, 200};
  record.ColourSettings.fill(0);
  // The record's bytes before the replay: scene_a's EventSet 41 runs in it, and the record must
  // come out unchanged.
  const std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(&record), reinterpret_cast<uint8_t*>(&record + 1));
  // White over the whole picture, so the fade to the fill colour (0, 0, 200) can be seen.
  gfx::Fill(gfx::MainCanvas(), 255, 255, 255, 0, 0, 0, 0);
  Screens.ExtraCategory = 3;
  core::Shell.GameMode = core::mode::EventReplaySetUp;
  Tick();
  // Row 0 is record 41, the only record of category 3.
  Click(FirstRow);
  ASSERT_EQ(Interpreter.WaitState, wait::FadeToFill);

  int ticks = 0;
  // 200 ticks bound the loop should the mode never change.
  while (core::Shell.GameMode == core::mode::EventReplay && ticks < 200) {
    Tick();
    ++ticks;
  }
  ASSERT_EQ(core::Shell.GameMode, core::mode::ExtraScript);
  // Seventeen steps of 16 levels, the first at once and the others two ticks apart: the picture
  // has faded to the fill colour.
  EXPECT_EQ(ticks, 1 + 2 * 16);
  EXPECT_EQ(PixelAt(gfx::MainCanvas(), 400, 300), (Bgr{0, 0, 200}));

  // The script adds 1, waits a tick and ends its replay; ten ticks bound it.
  for (int i = 0; i < 10 && core::Shell.GameMode == core::mode::ExtraScript; ++i) Tick();
  EXPECT_EQ(core::Shell.GameMode, core::mode::EventReplaySetUp) << "\"X\" returns to the list";
  // Switch 9 was 900 from the record's snapshot; the script's SwAdd makes it 901.
  EXPECT_EQ(Interpreter.Switches[9], 901);
  const std::vector<uint8_t> after(reinterpret_cast<uint8_t*>(&record), reinterpret_cast<uint8_t*>(&record + 1));
  EXPECT_TRUE(before == after) << "\"V\" in the replay recorded nothing";
  // The set-up runs and opens the list on category 3 again.
  Tick();
  EXPECT_EQ(core::Shell.GameMode, core::mode::EventReplay);
  EXPECT_EQ(RestState(FirstTab + 3), screens::Pressed);
  EXPECT_EQ(EnabledRows(), std::vector<int32_t>{0});
}

}  // namespace
}  // namespace lume::script::test
