// The debug tools: the watch list's rules, the lines of the lists as the platform's printf lays
// them out in Shift-JIS, the typed value, the watch window's commands and its refresh, and the
// lists' remembered rows. The menu, the dialogs' flow and the trace are run by the scenario
// programs debug_tools and debug_marker_absent.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "app/app.h"
#include "app/debug_tools.h"
#include "app/window_procedure.h"
#include "platform/headless/scripted_answers.h"
#include "platform/headless_options.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "res/resources.h"
#include "script/script.h"

namespace lume::app {
namespace {

class DebugToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    // The main window's end writes the unlock tables into the game folder.
    folder_ = std::filesystem::temp_directory_path() / ("lume-debug-tools-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    core::Shell.ProgramFolder = folder_.string() + "/";
    std::string error;
    ASSERT_TRUE(platform::UseHeadlessBackend(platform::HeadlessOptions{}, error)) << error;
    platform::WindowLayout layout;
    layout.procedure = WindowProcedure;
    ASSERT_EQ(platform::CreateMainWindow(layout, "debug-tools-test"), platform::CreateWindowResult::Created);
    DrainQueue();
    for (int32_t i = 0; const char* name : {"day", "mood", "energy", "rain"}) Name(script::Package.SwitchNames[i++], name);
  }
  void TearDown() override {
    platform::ShutdownBackend();
    std::filesystem::remove_all(folder_);
  }

  // A name of the package tables, in Shift-JIS.
  static void Name(script::NameText& text, const char* utf8) {
    std::string bytes = platform::EncodeShiftJis(utf8).value();
    text.fill(0);
    std::memcpy(text.data(), bytes.data(), bytes.size());
  }

  static void DrainQueue() {
    platform::Message message;
    while (!platform::Queue().messages.empty()) {
      platform::GetMessage(message);
      platform::DispatchMessage(message);
    }
  }

  static size_t QueuedRefreshes() {
    return std::ranges::count_if(platform::Queue().messages, [](const platform::Message& m) {
      return m.kind == platform::MessageKind::ListWindowCommand && m.param1 == res::control::WatchRefresh;
    });
  }

  std::filesystem::path folder_;
};

TEST_F(DebugToolsTest, TheWatchListHoldsEachSwitchOnceAndEightyAtMost) {
  AddWatchedSwitch(5);
  AddWatchedSwitch(5);
  EXPECT_EQ(std::ranges::count(DebugTools.SwitchWatchList, 5), 1);
  for (int32_t i = 100; i < 179; ++i) AddWatchedSwitch(i);
  EXPECT_TRUE(IsWatched(178)) << "the 80th";
  AddWatchedSwitch(300);
  EXPECT_FALSE(IsWatched(300)) << "an 81st is not added";
  EXPECT_EQ(DebugTools.SwitchWatchList[WatchListUsed], -1);

  RemoveWatchedSwitch(5);
  EXPECT_EQ(DebugTools.SwitchWatchList[0], 100) << "the later entries move up";
  EXPECT_EQ(DebugTools.SwitchWatchList[78], 178);
  EXPECT_EQ(DebugTools.SwitchWatchList[79], -1);
  EXPECT_EQ(DebugTools.SwitchWatchList[WatchListUsed], -1);
  auto before = DebugTools.SwitchWatchList;
  RemoveWatchedSwitch(5);
  EXPECT_EQ(DebugTools.SwitchWatchList, before) << "removing a switch not watched changes nothing";
  AddWatchedSwitch(300);
  EXPECT_TRUE(IsWatched(300)) << "room again after a removal";
  ClearWatchList();
  EXPECT_TRUE(std::ranges::all_of(DebugTools.SwitchWatchList, [](int32_t entry) { return entry == -1; }));
}

TEST_F(DebugToolsTest, TypedValues) {
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"42", 42},          {" -7 ", -7},    {"+3", 3},       {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},            {"2147483648", std::nullopt},     {"4x", std::nullopt},
      {"", std::nullopt},  {"  ", std::nullopt}, {"+-1", std::nullopt}, {"0x10", std::nullopt}, {"1 2", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseSwitchValue(text), value) << '"' << text << '"';
}

// "%6d" and "%-32s" count bytes of the Shift-JIS text, so a Japanese name of three characters
// takes six of the 32 columns.
TEST_F(DebugToolsTest, ListLinesAreLaidOutInShiftJisBytes) {
  Name(script::Package.LabelNames[3].First, "asa");
  Name(script::Package.LabelNames[3].Second, "朝の湖");
  EXPECT_EQ(LabelLine(3), "     3 : 朝の湖" + std::string(26, ' ') + " : asa");
  Name(script::Package.SwitchNames[1], "気分");
  script::Interpreter.Switches[1] = -12345;
  EXPECT_EQ(SwitchLine(1), "-12345 : 気分");
  script::Interpreter.Switches[1] = 1234567;
  EXPECT_EQ(SwitchLine(1), "1234567 : 気分");
}

TEST_F(DebugToolsTest, TheWatchWindowShowsItsSwitchesAndTakesItsButtons) {
  AddWatchedSwitch(3);
  AddWatchedSwitch(1);
  AddWatchedSwitch(200);  // watched, but without a name: not shown
  RunCommand(res::command::DebugWindow);
  ASSERT_TRUE(platform::ListWindowOpen());
  EXPECT_EQ(DebugTools.WatchLines, (std::vector<int32_t>{1, 3})) << "in the order of the switches";

  // Line 1 is switch 3, not switch 1.
  platform::PostMessage(platform::Message{platform::MessageKind::ListWindowCommand, res::control::WatchRemove, 1});
  DrainQueue();
  EXPECT_FALSE(IsWatched(3));
  EXPECT_EQ(DebugTools.WatchLines, (std::vector<int32_t>{1}));
  platform::PostMessage(platform::Message{platform::MessageKind::ListWindowCommand, res::control::WatchRemove, 4});
  DrainQueue();
  EXPECT_TRUE(IsWatched(1)) << "a click with no line selected removes nothing";
  platform::PostMessage(platform::Message{platform::MessageKind::ListWindowCommand, res::control::WatchClear, 0});
  DrainQueue();
  EXPECT_TRUE(DebugTools.WatchLines.empty());
  EXPECT_FALSE(IsWatched(200));

  platform::PostMessage(platform::Message{platform::MessageKind::ListWindowCommand, res::control::Cancel, -1});
  DrainQueue();
  EXPECT_FALSE(platform::ListWindowOpen());
  EXPECT_EQ(script::SwitchWatch, nullptr) << "nothing listens while the window is closed";
  RunCommand(res::command::DebugWindow);
  EXPECT_TRUE(platform::ListWindowOpen()) << "opened again";
  platform::DestroyMainWindow();
  EXPECT_FALSE(platform::ListWindowOpen()) << "the main window closes it before it goes";
}

// A script that sets a watched switch again and again in one frame posts one refresh.
TEST_F(DebugToolsTest, ChangesOfWatchedSwitchesPostOneRefresh) {
  AddWatchedSwitch(2);
  RunCommand(res::command::DebugWindow);
  for (int i = 0; i < 3; ++i) script::NotifySwitchChanged(2);
  script::NotifySwitchChanged(1);
  EXPECT_EQ(QueuedRefreshes(), 1u);
  DrainQueue();
  script::NotifySwitchChanged(1);
  EXPECT_EQ(QueuedRefreshes(), 0u) << "a switch not watched";
  script::NotifySwitchChanged(2);
  EXPECT_EQ(QueuedRefreshes(), 1u) << "posted again once the last refresh ran";
}

// A remembered row past the end of a shorter list (another package's names) opens the list on
// its last row, so OK never reaches outside the tables.
TEST_F(DebugToolsTest, RememberedRowsStayInsideShorterLists) {
  platform::HeadlessAnswers().dialogs = {"ok", "text 9", "cancel", "ok"};
  DebugTools.SwitchListSelection = 10;
  RunCommand(res::command::SwitchInfo);
  EXPECT_EQ(script::Interpreter.Switches[3], 9) << "EDIT on the last row";
  EXPECT_EQ(DebugTools.SwitchListSelection, 3);
  EXPECT_EQ(core::Shell.DialogShown, 0);

  Name(script::Package.LabelNames[0].First, "start");
  Name(script::Package.LabelNames[1].First, "later");
  script::Package.Labels[1] = 1234;
  script::Interpreter.WaitState = script::wait::Message;
  DebugTools.LabelListSelection = 10;
  RunCommand(res::command::LabelJump);
  EXPECT_EQ(script::Interpreter.Ip, 1234u);
  EXPECT_EQ(script::Interpreter.WaitState, script::wait::None);
  EXPECT_EQ(DebugTools.LabelListSelection, 1);
}

}  // namespace
}  // namespace lume::app
