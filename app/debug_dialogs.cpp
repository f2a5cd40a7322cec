// The modal dialogs of the debug menu. The switch list shows every named switch with its value:
// EDIT sets one and opens the list again with the fresh values; 登録 and 削除 choose what the
// watch window shows. The label jump sends the script to a named label.
#include <algorithm>

#include "app/debug_tools.h"
#include "core/core.h"
#include "platform/ui.h"
#include "res/resources.h"
#include "script/script.h"

namespace lume::app {
namespace {

std::vector<platform::DialogButton> Buttons(std::span<const res::ButtonResource> resources) {
  std::vector<platform::DialogButton> buttons;
  for (const res::ButtonResource& button : resources) {
    buttons.push_back(platform::DialogButton{button.id, std::string(button.label), button.endsDialog});
  }
  return buttons;
}

// "IDD_DIALOG3": the switch's name and its value; a typed value that is a number replaces it.
void ShowSetDialog(int32_t index) {
  platform::EditDialogLayout layout;
  layout.name = std::string(res::SwitchSetDialog);
  layout.caption = std::string(res::SwitchSetCaption);
  layout.label = std::string(res::SwitchSetLabel);
  layout.detail = SwitchName(index);
  layout.text = std::to_string(script::Interpreter.Switches[static_cast<size_t>(index)]);
  layout.maxCharacters = 16;
  std::optional<std::string> typed = platform::ShowEditDialog(layout);
  if (!typed) return;
  std::optional<int32_t> value = ParseSwitchValue(*typed);
  if (!value) return;
  script::Interpreter.Switches[static_cast<size_t>(index)] = *value;
  script::NotifySwitchChanged(index);
  ServiceWatchWindow();
}

// One showing of "IDD_DIALOG_SW"; true when it ended with EDIT (the list is then shown again).
bool ShowSwitchListOnce() {
  const int32_t named = NamedSwitchCount();
  if (named == 0) return false;
  platform::ListDialogLayout layout;
  layout.name = std::string(res::SwitchListDialog);
  layout.caption = "スイッチ変更・ダイアログ";
  for (int32_t i = 0; i < named; ++i) layout.lines.push_back(SwitchLine(i));
  // A selection remembered from a longer list (another package's names) is kept inside this one.
  layout.selection = std::clamp(DebugTools.CurrentSelection, 0, named - 1);
  layout.buttons = Buttons(res::SwitchListButtons);
  layout.cancelId = res::control::Cancel;
  layout.onButton = [named](int32_t button, int selection, std::vector<std::string>&) {
    if (selection < 0 || selection >= named) return;
    DebugTools.CurrentSelection = selection;
    if (button == res::control::Register) AddWatchedSwitch(selection);
    if (button == res::control::Unregister) RemoveWatchedSwitch(selection);
    RefreshWatchWindow();
  };
  platform::DialogResult result = platform::ShowListDialog(layout);
  if (result.button != res::control::Ok || result.selection < 0 || result.selection >= named) return false;
  DebugTools.CurrentSelection = result.selection;
  ShowSetDialog(result.selection);
  return true;
}

}  // namespace

void ShowSwitchList() {
  DebugTools.CurrentSelection = DebugTools.SwitchListSelection;
  core::Shell.DialogShown = 1;
  while (ShowSwitchListOnce()) {
  }
  core::Shell.DialogShown = 0;
  DebugTools.SwitchListSelection = DebugTools.CurrentSelection;
}

void ShowLabelJump() {
  DebugTools.CurrentSelection = DebugTools.LabelListSelection;
  core::Shell.DialogShown = 1;
  std::optional<int32_t> chosen;
  if (const int32_t named = NamedLabelCount(); named > 0) {
    platform::ListDialogLayout layout;
    layout.name = std::string(res::LabelListDialog);
    layout.caption = "ラベルジャンプ・ダイアログ";
    for (int32_t label = 0; label < named; ++label) layout.lines.push_back(LabelLine(label));
    layout.selection = std::clamp(DebugTools.CurrentSelection, 0, named - 1);
    layout.buttons = Buttons(res::LabelListButtons);
    layout.cancelId = res::control::Cancel;
    platform::DialogResult result = platform::ShowListDialog(layout);
    if (result.button == res::control::Ok && result.selection >= 0 && result.selection < named) {
      DebugTools.CurrentSelection = result.selection;
      chosen = result.selection;
    }
  }
  core::Shell.DialogShown = 0;
  DebugTools.LabelListSelection = DebugTools.CurrentSelection;
  if (chosen) script::ContinueAtLabel(*chosen);
}

}  // namespace lume::app
