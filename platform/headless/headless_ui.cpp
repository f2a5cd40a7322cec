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
  int32_t chosen = 0;
  for (const MenuItem& item : items) {
    if (item.command == wanted && !item.grayed) chosen = wanted;
  }
  std::string json = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    json += (i ? "," : "");
    json += "{\"command\":" + std::to_string(items[i].command) + ",\"text\":" + JsonQuote(items[i].text) +
            ",\"grayed\":" + (items[i].grayed ? "true" : "false") + "}";
  }
  json += "]";
  Trace("menu", {{"name", name}, {"items", RawJson{json}}, {"answer", int64_t{chosen}},
                 {"queued", int64_t{queued ? 1 : 0}}});
  return chosen;
}

DialogResult HeadlessUi::ShowListDialog(const ListDialogLayout& layout) {
  bool queued = false;
  std::string answer = TakeDialogAnswer(queued);
  DialogResult result{layout.cancelId, layout.selection, {}};
  int32_t defaultId = layout.buttons.empty() ? 1 : layout.buttons.front().id;
  int selection = -1;
  if (answer == "ok") {
    result = DialogResult{defaultId, layout.selection, {}};
  } else if (answer.starts_with("select ")) {
    std::string number = answer.substr(7);
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), selection);
    if (ec == std::errc() && selection >= 0 && selection < static_cast<int>(layout.lines.size())) {
      result = DialogResult{defaultId, selection, {}};
    } else {
      answer = "cancel";
    }
  } else {
    answer = "cancel";
  }
  Trace("dialog", {{"name", layout.name}, {"caption", layout.caption}, {"lines", RawJson{LinesJson(layout.lines)}},
                   {"answer", answer}, {"queued", int64_t{queued ? 1 : 0}}});
  return result;
}

std::optional<std::string> HeadlessUi::ShowEditDialog(const std::string& name, const std::string& text) {
  bool queued = false;
  std::string answer = TakeDialogAnswer(queued);
  std::optional<std::string> result;
  if (answer == "ok") {
    result = text;
  } else if (answer.starts_with("text ")) {
    result = answer.substr(5);
  } else {
    answer = "cancel";
  }
  TraceDialog(name, answer, queued);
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
  if (!path.empty() && path.find('.', path.rfind('/') + 1) == std::string::npos && !layout.defaultExtension.empty()) {
    path += "." + layout.defaultExtension;
  }
  std::optional<std::string> result;
  if (!path.empty()) result = AbsolutePath(path);
  if (result && FileExists(*result) &&
      ShowMessageBox(*result + " は既に存在します。\n上書きしますか?", layout.caption, BoxButtons::YesNo,
                     BoxIcon::Question) != BoxAnswer::Yes) {
    result.reset();
  }
  TraceDialog("saveas", result ? *result : "cancel", queued);
  return result;
}

void HeadlessUi::OpenListWindow(const ListWindowLayout& layout) {
  window_ = layout;
  windowOpen_ = true;
  Trace("window", {{"op", std::string("open")}, {"name", layout.name}, {"lines", RawJson{LinesJson(layout.lines)}}});
}

void HeadlessUi::UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int) {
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
