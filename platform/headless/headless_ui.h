// The modal interface without a screen: every element takes the oldest queued answer of its
// kind (or its safe answer) and the trace records what was offered and what was answered.
#pragma once

#include "platform/ui.h"

namespace lume::platform {

class HeadlessUi {
 public:
  int32_t TrackPopupMenu(const std::string& name, const std::vector<MenuItem>& items);
  DialogResult ShowListDialog(const ListDialogLayout& layout);
  std::optional<std::string> ShowEditDialog(const EditDialogLayout& layout);
  std::optional<std::string> ShowSaveAsDialog(const SaveAsLayout& layout);
  // The window's menu bar, and a choice from it: the command when one of its enabled items has
  // it, else 0.
  void SetMenuBar(const std::vector<MenuBarMenu>& menuBar) { menuBar_ = menuBar; }
  int32_t ChooseFromMenuBar(int32_t command);
  void OpenListWindow(const ListWindowLayout& layout);
  void UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int selection);
  void CloseListWindow();
  bool ListWindowOpen() const { return windowOpen_; }

 private:
  std::vector<MenuBarMenu> menuBar_;
  bool windowOpen_ = false;
  ListWindowLayout window_;
};

}  // namespace lume::platform
