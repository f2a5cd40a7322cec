/*
 * Stands in for popup menus, dialogs, the save-as box and the list window when there is no window.
 * Each call takes the oldest answer from the matching queue of HeadlessAnswers(), which the
 * backend fills from the events file. The answer is kept only where it fits what is shown;
 * otherwise the call falls back to cancel or to no choice. Each call then writes a trace record of
 * what was shown and answered. List and edit dialogs share one queue, so their answers are used in
 * the order the dialogs open.
 */
#include "platform/headless/headless_ui.h"

#include <charconv>

#include "platform/files.h"
#include "platform/headless/scripted_answers.h"
#include "platform/platform.h"
#include "platform/trace.h"

namespace lume::platform {
namespace {

// The oldest queued dialog answer, or "cancel" when none is queued.
std::string TakeDialogAnswer(bool& queued) {
  ScriptedAnswers& answers = HeadlessAnswers();
  queued = !answers.dialogs.empty();
  if (!queued) return "cancel";
  std::string answer = answers.dialogs.front();
  answers.dialogs.pop_front();
  return answer;
}

void TraceDialog(const std::string& name, const std::string& answer, bool queued) {
  Trace("dialog", {{"name", name}, {"answer", answer}, {"queued", int64_t{queued ? 1 : 0}}});
}

// A line number of the list: true when `text` is one.
bool ParseLine(const std::string& text, const std::vector<std::string>& lines, int& line) {
  // Also false for a line outside the list: with three lines "2" passes and "3" fails, and an
  // empty list accepts no number.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), line);
  return ec == std::errc() && ptr == text.data() + text.size() && line >= 0 && line < static_cast<int>(lines.size());
}

// "ID N": a button and the line selected when it is pressed.
bool ParsePress(const std::string& text, const std::vector<std::string>& lines, int32_t& button, int& line) {
  size_t space = text.find(' ');
  if (space == std::string::npos) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + space, button);
  return ec == std::errc() && ptr == text.data() + space && ParseLine(text.substr(space + 1), lines, line);
}

std::string ItemsJson(const std::vector<MenuItem>& items) {
  std::string json = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    json += (i ? "," : "");
    json += "{\"command\":" + std::to_string(items[i].command) + ",\"text\":" + JsonQuote(items[i].text) +
            ",\"grayed\":" + (items[i].grayed ? "true" : "false") + "}";
  }
  return json + "]";
}

const DialogButton* FindButton(const ListDialogLayout& layout, int32_t id) {
  for (const DialogButton& button : layout.buttons) {
    if (button.id == id) return &button;
  }
  return nullptr;
}

std::string LinesJson(const std::vector<std::string>& lines) {
  std::string json = "[";
  for (size_t i = 0; i < lines.size(); ++i) json += (i ? "," : "") + JsonQuote(lines[i]);
  return json + "]";
}

}  // namespace

int32_t HeadlessUi::TrackPopupMenu(const std::string& name, const std::vector<MenuItem>& items) {
  ScriptedAnswers& answers = HeadlessAnswers();
  bool queued = !answers.menus.empty();
  int32_t wanted = 0;
  if (queued) {
    wanted = answers.menus.front();
    answers.menus.pop_front();
  }
  // A queued answer is used up even when it matches nothing. It is chosen only if a non-grayed
  // item carries that command; otherwise the result is 0, as it is when the queue is empty.
  int32_t chosen = 0;
  for (const MenuItem& item : items) {
    if (item.command == wanted && !item.grayed) chosen = wanted;
  }
  Trace("menu", {{"name", name}, {"items", RawJson{ItemsJson(items)}}, {"answer", int64_t{chosen}},
                 {"queued", int64_t{queued ? 1 : 0}}});
  return chosen;
}

DialogResult HeadlessUi::ShowListDialog(const ListDialogLayout& layout) {
  std::vector<std::string> lines = layout.lines;
  // Answers that name no button use the first button, or 1 when the layout has none.
  int32_t defaultId = layout.buttons.empty() ? 1 : layout.buttons.front().id;
  int current = layout.selection;
  // Each answer ends the dialog, except a press of a button that leaves it open: the dialog
  // then takes the next answer.
  for (;;) {
    bool queued = false;
    std::string answer = TakeDialogAnswer(queued);
    DialogResult result{layout.cancelId, current, {}};
    int32_t button = 0;
    int selection = -1;
    bool keepsOpen = false;
    if (answer == "ok") {
      result = DialogResult{defaultId, current, {}};
    } else if (answer.starts_with("select ") && ParseLine(answer.substr(7), lines, selection)) {
      result = DialogResult{defaultId, selection, {}};
    } else if (answer.starts_with("press ") && ParsePress(answer.substr(6), lines, button, selection) &&
               (button == layout.cancelId || FindButton(layout, button))) {
      const DialogButton* found = FindButton(layout, button);
      keepsOpen = found && !found->ends;
      result = DialogResult{button, selection, {}};
    } else {
      // Anything else, an empty queue included, is traced as cancel and returns cancelId with the
      // current selection. A dialog kept open by presses therefore closes at the latest when the
      // queue runs dry.
      answer = "cancel";
    }
    Trace("dialog", {{"name", layout.name}, {"caption", layout.caption}, {"lines", RawJson{LinesJson(lines)}},
                     {"answer", answer}, {"queued", int64_t{queued ? 1 : 0}}});
    if (!keepsOpen) return result;
    current = selection;
    // The next round starts from the pressed line and parses answers against this local copy of
    // the lines as handed to onButton.
    if (layout.onButton) layout.onButton(button, selection, lines);
  }
}

std::optional<std::string> HeadlessUi::ShowEditDialog(const EditDialogLayout& layout) {
  bool queued = false;
  std::string answer = TakeDialogAnswer(queued);
  std::optional<std::string> result;
  // "ok" keeps the offered text, and "text X" replaces it with X, which may be empty.
  if (answer == "ok") {
    result = layout.text;
  } else if (answer.starts_with("text ")) {
    result = answer.substr(5);
  } else {
    answer = "cancel";
  }
  Trace("dialog", {{"name", layout.name}, {"caption", layout.caption}, {"detail", layout.detail},
                   {"text", layout.text}, {"answer", answer}, {"queued", int64_t{queued ? 1 : 0}}});
  return result;
}

std::optional<std::string> HeadlessUi::ShowSaveAsDialog(const SaveAsLayout& layout) {
  ScriptedAnswers& answers = HeadlessAnswers();
  bool queued = !answers.saveFiles.empty();
  std::string path;
  if (queued) {
    path = answers.saveFiles.front();
    answers.saveFiles.pop_front();
  }
  // A folder stands for the folder chosen with the name the dialog offered.
  if (!path.empty() && (path.back() == '/' || FolderExists(path))) {
    path += (path.back() == '/' ? "" : "/") + layout.fileName;
  }
  // The extension is added only when the last path part has no dot: "v1.2/a" searches just "a" and
  // becomes "v1.2/a.png" for png. With no slash, npos plus one is 0, so the whole path is
  // searched.
  if (!path.empty() && path.find('.', path.rfind('/') + 1) == std::string::npos && !layout.defaultExtension.empty()) {
    path += "." + layout.defaultExtension;
  }
  std::optional<std::string> result;
  if (!path.empty()) result = AbsolutePath(path);
  // An existing file asks through ShowMessageBox, which takes a queued answer too; anything but
  // Yes cancels the save.
  if (result && FileExists(*result) &&
      ShowMessageBox(*result + " は既に存在します。\n上書きしますか?", layout.caption, BoxButtons::YesNo,
                     BoxIcon::Question) != BoxAnswer::Yes) {
    result.reset();
  }
  TraceDialog("saveas", result ? *result : "cancel", queued);
  return result;
}

int32_t HeadlessUi::ChooseFromMenuBar(int32_t command) {
  // The first non-grayed item carrying the command, in menu order, is chosen and traced under its
  // menu's title.
  for (const MenuBarMenu& menu : menuBar_) {
    for (const MenuItem& item : menu.items) {
      if (item.command != command || item.grayed) continue;
      Trace("menu", {{"name", menu.title}, {"items", RawJson{ItemsJson(menu.items)}}, {"answer", int64_t{command}},
                     {"queued", int64_t{1}}});
      return command;
    }
  }
  // No menu bar holds the command (a window without one, or not that item): nothing is chosen.
  Trace("menu", {{"name", std::string("menubar")}, {"items", RawJson{"[]"}}, {"answer", int64_t{0}},
                 {"queued", int64_t{1}}});
  return 0;
}

void HeadlessUi::OpenListWindow(const ListWindowLayout& layout) {
  window_ = layout;
  windowOpen_ = true;
  Trace("window", {{"op", std::string("open")}, {"name", layout.name}, {"lines", RawJson{LinesJson(layout.lines)}}});
}

void HeadlessUi::UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int) {
  // With no window open, updates and closes change nothing and write no trace; the selection
  // argument is never kept.
  if (!windowOpen_) return;
  window_.caption = caption;
  window_.lines = lines;
  Trace("window", {{"op", std::string("update")}, {"name", window_.name}, {"lines", RawJson{LinesJson(lines)}}});
}

void HeadlessUi::CloseListWindow() {
  if (!windowOpen_) return;
  windowOpen_ = false;
  Trace("window", {{"op", std::string("close")}, {"name", window_.name}});
}

}  // namespace lume::platform
