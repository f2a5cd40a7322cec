// The switch watch: the list of watched switches and the modeless watch window that shows
// their values, refreshed whenever one of them changes while it is open.
#include <algorithm>

#include "app/debug_tools.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "res/resources.h"
#include "script/script.h"

namespace lume::app {

DebugToolsState DebugTools;

void DebugToolsState::reset() {
  SwitchWatchList.fill(-1);
  CurrentSelection = 0;
  SwitchListSelection = 0;
  LabelListSelection = 0;
  DebugWindow = false;
  WatchLines.clear();
  RefreshPosted = false;
}

namespace {

constexpr const char* WatchCaption = "スイッチWATCH・ダイアログ";

auto WatchedEntries() {
  return std::span(DebugTools.SwitchWatchList).first(WatchListUsed);
}

// The watch window's lines: every named switch that is watched, in the order of the switches.
std::vector<std::string> WatchWindowLines() {
  DebugTools.WatchLines.clear();
  std::vector<std::string> lines;
  for (int32_t i = 0, named = NamedSwitchCount(); i < named; ++i) {
    if (!IsWatched(i)) continue;
    DebugTools.WatchLines.push_back(i);
    lines.push_back(SwitchLine(i));
  }
  return lines;
}

// `SwitchWatch` of the interpreter while the window is open: a change of a watched switch posts
// the window its refresh, once until the refresh runs (a script that sets a watched switch in a
// loop posts one refresh, not one for every pass).
void SwitchChanged(int32_t index) {
  if (!DebugTools.DebugWindow || !IsWatched(index) || DebugTools.RefreshPosted) return;
  DebugTools.RefreshPosted = true;
  platform::PostMessage(platform::Message{platform::MessageKind::ListWindowCommand, res::control::WatchRefresh, -1});
}

void WatchWindowCommand(int32_t command, int selection) {
  const bool lineSelected = selection >= 0 && selection < static_cast<int>(DebugTools.WatchLines.size());
  switch (command) {
    case res::control::WatchRefresh:
      ServiceWatchWindow();
      break;
    case res::control::WatchRemove:
      if (lineSelected) RemoveWatchedSwitch(DebugTools.WatchLines[static_cast<size_t>(selection)]);
      RefreshWatchWindow();
      break;
    case res::control::WatchClear:
      ClearWatchList();
      RefreshWatchWindow();
      break;
    case res::control::Cancel:
      CloseWatchWindow();
      break;
    default:
      break;
  }
}

}  // namespace

void ClearWatchList() { DebugTools.SwitchWatchList.fill(-1); }

bool IsWatched(int32_t index) { return std::ranges::find(WatchedEntries(), index) != WatchedEntries().end(); }

void AddWatchedSwitch(int32_t index) {
  if (IsWatched(index)) return;
  auto empty = std::ranges::find(WatchedEntries(), -1);
  if (empty != WatchedEntries().end()) *empty = index;
}

void RemoveWatchedSwitch(int32_t index) {
  auto& list = DebugTools.SwitchWatchList;
  auto found = std::ranges::find(WatchedEntries(), index);
  // The entries after it move up, the last used one taking the empty entry behind the list.
  for (auto i = static_cast<size_t>(found - WatchedEntries().begin()); i < WatchListUsed; ++i) list[i] = list[i + 1];
  list[WatchListUsed] = -1;
}

void OpenWatchWindow() {
  if (DebugTools.DebugWindow) return;
  platform::ListWindowLayout layout;
  layout.name = std::string(res::WatchWindowDialog);
  layout.caption = WatchCaption;
  layout.lines = WatchWindowLines();
  for (const res::ButtonResource& button : res::WatchWindowButtons) {
    layout.buttons.push_back(platform::DialogButton{button.id, std::string(button.label), button.endsDialog});
  }
  layout.onCommand = WatchWindowCommand;
  platform::OpenListWindow(layout);
  DebugTools.DebugWindow = true;
  script::SwitchWatch = SwitchChanged;
}

void RefreshWatchWindow() {
  DebugTools.RefreshPosted = false;
  if (!DebugTools.DebugWindow) return;
  platform::UpdateListWindow(WatchCaption, WatchWindowLines(), 0);
}

void ServiceWatchWindow() {
  if (DebugTools.RefreshPosted) RefreshWatchWindow();
}

void CloseWatchWindow() {
  if (!DebugTools.DebugWindow) return;
  platform::CloseListWindow();
  DebugTools.DebugWindow = false;
  DebugTools.WatchLines.clear();
  DebugTools.RefreshPosted = false;
  script::SwitchWatch = nullptr;
}

}  // namespace lume::app
