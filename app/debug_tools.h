// Local to app/: the debug tools of the debug menu. The switch list and its editor, the label
// jump and the switch watch window, with the watch list they share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lume::app {

// Entries of `SwitchWatchList`: the list is the first 80, the last stays empty.
inline constexpr int WatchListSize = 81;
inline constexpr int WatchListUsed = 80;

struct DebugToolsState {
  // Switch numbers, -1 for empty entries.
  std::array<int32_t, WatchListSize> SwitchWatchList;
  // The list dialogs' shared selection, and the row each list opens on.
  int32_t CurrentSelection = 0;
  int32_t SwitchListSelection = 0;
  int32_t LabelListSelection = 0;
  // `DebugWindow`: the watch window is open; the switch each of its lines shows.
  bool DebugWindow = false;
  std::vector<int32_t> WatchLines;
  // A refresh has been posted to the watch window and not yet run.
  bool RefreshPosted = false;

  DebugToolsState() { reset(); }
  void reset();
};
extern DebugToolsState DebugTools;

// The watch list.
void ClearWatchList();
// Nothing when the switch is watched already or the list is full.
void AddWatchedSwitch(int32_t index);
// Later entries move up one place.
void RemoveWatchedSwitch(int32_t index);
bool IsWatched(int32_t index);

// The menu commands.
void ShowSwitchList();
void ShowLabelJump();
void OpenWatchWindow();

// Fills the watch window's list again (nothing while it is closed).
void RefreshWatchWindow();
// A modal dialog's own loop delivers what was posted to the watch window at once: the refresh
// that a switch's change asked for.
void ServiceWatchWindow();
void CloseWatchWindow();

// The names the script package gives switches and labels (debug mode), in UTF-8: the lists
// stop at the first switch or label without a name.
int32_t NamedSwitchCount();
int32_t NamedLabelCount();
std::string SwitchName(int32_t index);
// "%6d : %s": the switch's value and name.
std::string SwitchLine(int32_t index);
// "%6d : %-32s : %s": the label's number, its second text and its first.
std::string LabelLine(int32_t label);

// The set dialog's reading of a typed value: a signed decimal number (spaces around it
// allowed) that fits a switch; nothing for any other text.
std::optional<int32_t> ParseSwitchValue(const std::string& text);

}  // namespace lume::app
