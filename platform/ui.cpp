// Forwarding of the modal interface to the active backend; every answer is recorded, stamped
// with the tick at which the element opened.
#include "platform/ui.h"

#include "platform/backend.h"
#include "platform/recorder.h"

namespace lume::platform {
namespace {

std::string QuoteText(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string TruncateCharacters(const std::string& text, int maxCharacters) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == maxCharacters) return text.substr(0, i);
  }
  return text;
}

void ReportBoxAnswer(uint32_t stamp, BoxAnswer answer) {
  static const char* const names[] = {"ok", "cancel", "yes", "no"};
  RecordLine(stamp, std::string("answer ") + names[static_cast<int>(answer)]);
}

int32_t TrackPopupMenu(const std::string& name, const std::vector<MenuItem>& items, int32_t x, int32_t y) {
  uint32_t stamp = RecordingStamp();
  int32_t command = ActiveBackend().TrackPopupMenu(name, items, x, y);
  RecordLine(stamp, command ? "menu " + std::to_string(command) : "menu none");
  return command;
}

DialogResult ShowListDialog(const ListDialogLayout& layout) {
  uint32_t stamp = RecordingStamp();
  DialogResult result = ActiveBackend().ShowListDialog(layout);
  bool isDefault = !layout.buttons.empty() && result.button == layout.buttons.front().id;
  RecordLine(stamp, isDefault ? "dialog select " + std::to_string(result.selection) : "dialog cancel");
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

void OpenListWindow(const ListWindowLayout& layout) { ActiveBackend().OpenListWindow(layout); }
void UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int selection) {
  ActiveBackend().UpdateListWindow(caption, lines, selection);
}
void CloseListWindow() { ActiveBackend().CloseListWindow(); }
bool ListWindowOpen() { return ActiveBackend().ListWindowOpen(); }

}  // namespace lume::platform
