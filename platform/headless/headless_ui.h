// The modal interface without a screen: every element takes the oldest queued answer of its
// kind (or its safe answer) and the trace records what was offered and what was answered.
#pragma once

#include "platform/ui.h"

namespace lume::platform {

class HeadlessUi {
 public:
  int32_t TrackPopupMenu(const std::string& name, const std::vector<MenuItem>& items);
  DialogResult ShowListDialog(const ListDialogLayout& layout);
  std::optional<std::string> ShowEditDialog(const std::string& name, const std::string& text);
  std::optional<std::string> ShowSaveAsDialog(const SaveAsLayout& layout);
  void OpenListWindow(const ListWindowLayout& layout);
  void UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int selection);
  void CloseListWindow();
  bool ListWindowOpen() const { return windowOpen_; }

 private:
  bool windowOpen_ = false;
  ListWindowLayout window_;
};

}  // namespace lume::platform
