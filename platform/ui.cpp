// Forwarding of the modal interface to the active backend; every answer is recorded, stamped
// with the tick at which the element opened.
#include "platform/ui.h"

#include "platform/backend.h"
#include "platform/recorder.h"
#include "platform/trace.h"

namespace lume::platform {
namespace {

// Wraps the text in quotes and escapes nothing inside it.
std::string QuoteText(const std::string& text) { return "\"" + text + "\""; }

// The open list window's name and its command handler, for the loop's dispatch.
std::string g_listWindowName;
// OpenListWindow sets this and RunListWindowCommand reads it. It still holds the last window's
// handler after that window closes, which is why RunListWindowCommand first asks the backend
// whether a window is open.
std::function<void(int32_t, int)> g_listWindowCommand;

}  // namespace

std::string TruncateCharacters(const std::string& text, int maxCharacters) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx) and cuts just before the
    // lead byte of character maxCharacters+1. Example: "héllo" with a limit of 2 counts h and é,
    // reaches l at byte 3 and returns "hé". A text with no more characters than the limit, or a
    // negative limit, is returned whole.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == maxCharacters) return text.substr(0, i);
  }
  return text;
}

void ReportBoxAnswer(uint32_t stamp, BoxAnswer answer) {
  // Indexed by the answer's value, so 0 gives "ok" and 3 gives "no".
  static const char* const names[] = {"ok", "cancel", "yes", "no"};
  RecordLine(stamp, std::string("answer ") + names[static_cast<int>(answer)]);
}

int32_t TrackPopupMenu(const std::string& name, const std::vector<MenuItem>& items, int32_t x, int32_t y) {
  // The stamp is taken before the backend shows the menu, so the recorded line carries the tick at
  // which the menu opened, not the tick at which it closed.
  uint32_t stamp = RecordingStamp();
  int32_t command = ActiveBackend().TrackPopupMenu(name, items, x, y);
  // Command 0 means the menu was dismissed.
  RecordLine(stamp, command ? "menu " + std::to_string(command) : "menu none");
  return command;
}

DialogResult ShowListDialog(const ListDialogLayout& layout) {
  uint32_t stamp = RecordingStamp();
  // The buttons that leave the dialog open are recorded as they are pressed.
  ListDialogLayout recorded = layout;
  // The wrapper captures stamp and layout by reference. Both outlive it, because the backend call
  // returns before this function does.
  recorded.onButton = [&](int32_t button, int selection, std::vector<std::string>& lines) {
    RecordLine(stamp, "dialog press " + std::to_string(button) + " " + std::to_string(selection));
    if (layout.onButton) layout.onButton(button, selection, lines);
  };
  DialogResult result = ActiveBackend().ShowListDialog(recorded);
  // The default button is tested first, so if its id equals cancelId the result is recorded as a
  // select. Example: with buttons {1, 5} and cancelId 2, button 1 records select, 2 records cancel
  // and 5 records press.
  bool isDefault = !layout.buttons.empty() && result.button == layout.buttons.front().id;
  if (isDefault) {
    RecordLine(stamp, "dialog select " + std::to_string(result.selection));
  } else if (result.button == layout.cancelId) {
    RecordLine(stamp, "dialog cancel");
  } else {
    RecordLine(stamp, "dialog press " + std::to_string(result.button) + " " + std::to_string(result.selection));
  }
  return result;
}

std::optional<std::string> ShowEditDialog(const EditDialogLayout& layout) {
  uint32_t stamp = RecordingStamp();
  std::optional<std::string> text = ActiveBackend().ShowEditDialog(layout);
  RecordLine(stamp, text ? "dialog text " + QuoteText(*text) : "dialog cancel");
  return text;
}

std::optional<std::string> EditTextInPlace(const std::string& name, const std::string& text, int x, int y, int width,
                                           int height, int maxCharacters) {
  uint32_t stamp = RecordingStamp();
  std::optional<std::string> edited = ActiveBackend().EditTextInPlace(name, text, x, y, width, height, maxCharacters);
  RecordLine(stamp, edited ? "dialog text " + QuoteText(*edited) : "dialog cancel");
  return edited;
}

std::optional<std::string> ShowSaveAsDialog(const SaveAsLayout& layout) {
  uint32_t stamp = RecordingStamp();
  std::optional<std::string> path = ActiveBackend().ShowSaveAsDialog(layout);
  RecordLine(stamp, path ? "savefile " + QuoteText(*path) : "savefile cancel");
  return path;
}

void OpenListWindow(const ListWindowLayout& layout) {
  // The name and handler are kept for the trace and the dispatch in RunListWindowCommand.
  g_listWindowName = layout.name;
  g_listWindowCommand = layout.onCommand;
  ActiveBackend().OpenListWindow(layout);
}

void RunListWindowCommand(const Message& message) {
  if (!ActiveBackend().ListWindowOpen()) return;
  // The command is traced before it runs: param1 is the command and param2 the selection.
  Trace("window", {{"op", std::string("command")},
                   {"name", g_listWindowName},
                   {"command", int64_t{message.param1}},
                   {"selection", int64_t{message.param2}}});
  // A copy: the command may close the window or open another.
  auto onCommand = g_listWindowCommand;
  if (onCommand) onCommand(message.param1, message.param2);
}

void UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int selection) {
  ActiveBackend().UpdateListWindow(caption, lines, selection);
}
void CloseListWindow() { ActiveBackend().CloseListWindow(); }
bool ListWindowOpen() { return ActiveBackend().ListWindowOpen(); }

}  // namespace lume::platform
