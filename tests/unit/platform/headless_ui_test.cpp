// The dialog layer answered from the events file's queues.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "platform/headless/scripted_answers.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace lume::platform {
namespace {

// SetUp installs the headless backend before each test, so every dialog call takes its answer from
// the HeadlessAnswers queues.
class HeadlessUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(UseHeadlessBackend(HeadlessOptions{}, error)) << error;
  }
  ListDialogLayout List() {
    ListDialogLayout layout;
    layout.name = "IDD_DIALOG2";
    layout.lines = {"a", "b", "c"};
    layout.selection = 1;
    layout.buttons = {{1, "JUMP", true}, {2, "ｷｬﾝｾﾙ", true}};
    return layout;
  }
};

TEST_F(HeadlessUiTest, ListDialogAnswers) {
  struct Case {
    const char* answer;  // nullptr: nothing queued
    int32_t button;
    int selection;
  };
  // ok keeps the preset line. A cancel, an empty queue, an out-of-range select or a text answer
  // all end with button 2 and the selection unchanged.
  const Case cases[] = {
      {"select 2", 1, 2}, {"ok", 1, 1}, {"cancel", 2, 1}, {nullptr, 2, 1}, {"select 3", 2, 1}, {"text \"x\"", 2, 1},
  };
  for (const Case& c : cases) {
    // Clearing the queue keeps an unused answer from reaching the next case.
    HeadlessAnswers().dialogs.clear();
    if (c.answer) HeadlessAnswers().dialogs.push_back(c.answer);
    DialogResult result = ShowListDialog(List());
    EXPECT_EQ(result.button, c.button) << (c.answer ? c.answer : "none");
    EXPECT_EQ(result.selection, c.selection) << (c.answer ? c.answer : "none");
  }
}

// A button that leaves the dialog open acts on the line it was pressed with, and the dialog
// takes the next answer; a press of no button of the dialog, or on no line, cancels it.
TEST_F(HeadlessUiTest, ButtonsThatKeepAListOpen) {
  ListDialogLayout layout = List();
  layout.buttons.push_back({1006, "登録", false});
  std::vector<std::pair<int32_t, int>> pressed;
  layout.onButton = [&](int32_t button, int selection, std::vector<std::string>& lines) {
    pressed.emplace_back(button, selection);
    lines.push_back("new");
  };
  HeadlessAnswers().dialogs = {"press 1006 2", "press 1006 3", "ok"};
  DialogResult result = ShowListDialog(layout);
  EXPECT_EQ(pressed, (std::vector<std::pair<int32_t, int>>{{1006, 2}, {1006, 3}})) << "line 3 came with the first press";
  EXPECT_EQ((std::pair{result.button, result.selection}), (std::pair{1, 3})) << "ok keeps the last pressed line";

  // These are an unknown button, a line past the end, and a line that is not a number. Each one
  // cancels without calling onButton.
  for (const char* answer : {"press 7 0", "press 1006 9", "press 1 x"}) {
    pressed.clear();
    HeadlessAnswers().dialogs = {answer, "ok"};
    result = ShowListDialog(layout);
    EXPECT_EQ(result.button, 2) << answer;
    EXPECT_TRUE(pressed.empty()) << answer;
  }
}

TEST_F(HeadlessUiTest, EditorsTakeTextAndKeepTheirLimit) {
  // The four answers are consumed in order by the next four calls.
  HeadlessAnswers().dialogs = {"text 12345", "ok", "cancel", "text あいうえおかきくけこ"};
  EditDialogLayout layout{"IDD_DIALOG3", "スイッチ設定ダイアログ", "変数名", "7", 16};
  EXPECT_EQ(ShowEditDialog(layout), std::optional<std::string>("12345"));
  // ok with no text returns the preset "7".
  EXPECT_EQ(ShowEditDialog(layout), std::optional<std::string>("7"));
  EXPECT_EQ(ShowEditDialog(layout), std::nullopt);
  // The limit of 4 cuts the ten queued characters to their first four.
  EXPECT_EQ(EditTextInPlace("IDD_DIALOG_COMMENT", "", 320, 514, 340, 24, 4), std::optional<std::string>("あいうえ"));
  EXPECT_EQ(EditTextInPlace("IDD_DIALOG_COMMENT", "old", 320, 514, 340, 24, 36), std::nullopt) << "nothing queued";
}

TEST_F(HeadlessUiTest, SaveAsAsksBeforeReplacingAFile) {
  char folder[] = "/tmp/lume-saveas-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  std::string existing = std::string(folder) + "/voice.wav";
  std::fclose(std::fopen(existing.c_str(), "w"));
  // The layout holds the title, the offered name, the extension and the filters.
  SaveAsLayout layout{"名前を付けて保存する！", "voice.wav", "wav", {{"wav(*.wav)", "*.wav"}}};

  // An answer without an extension gets ".wav" appended.
  HeadlessAnswers().saveFiles = {std::string(folder) + "/new"};
  EXPECT_EQ(ShowSaveAsDialog(layout), std::optional<std::string>(std::string(folder) + "/new.wav"));
  HeadlessAnswers().saveFiles = {existing};
  // Replacing an existing file asks a box first, and No gives no path.
  HeadlessAnswers().boxes = {BoxAnswer::No};
  EXPECT_EQ(ShowSaveAsDialog(layout), std::nullopt);
  HeadlessAnswers().saveFiles = {existing};
  HeadlessAnswers().boxes = {BoxAnswer::Yes};
  EXPECT_EQ(ShowSaveAsDialog(layout), std::optional<std::string>(existing));
  HeadlessAnswers().saveFiles = {folder};
  HeadlessAnswers().boxes = {BoxAnswer::Yes};
  EXPECT_EQ(ShowSaveAsDialog(layout), std::optional<std::string>(existing)) << "the folder with the offered name";
  HeadlessAnswers().saveFiles = {""};
  EXPECT_EQ(ShowSaveAsDialog(layout), std::nullopt) << "cancel";
  std::remove(existing.c_str());
  ::rmdir(folder);
}

}  // namespace
}  // namespace lume::platform
