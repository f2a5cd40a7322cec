// The command table: what the accelerators and the menus ask for, and the pop-up menu.
#include "app/app.h"
#include "app/debug_tools.h"
#include "app/window_procedure.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "res/menus.h"
#include "save/save.h"
#include "screens/screens.h"
#include "script/cells.h"
#include "script/script.h"
#include "sound/sound.h"

namespace lume::app {
namespace {

// Leaving the running script for the title or an extra menu.
void LeaveScript(int32_t mode) {
  // Channels are paused, not stopped, and the mode is set with no check of the current one, so
  // this works from any mode.
  sound::PauseAllChannels();
  core::Shell.GameMode = mode;
  script::ClearAllCellSlots();
}

}  // namespace

// Returns true only for Close and AltEnter; every other case, unknown commands included, returns
// false whether or not it acted.
bool RunCommand(int32_t command) {
  switch (command) {
    case res::command::Close:
      // Close is posted rather than handled, so the close message goes through the queue after
      // this call returns.
      platform::PostMessage(platform::Message{platform::MessageKind::Close});
      return true;
    // AltEnter only reports true here.
    case res::command::AltEnter:
      return true;
    case res::command::Save:
      // Save is ignored outside the game mode; Load and Config below open from any mode, and
      // Config passes false where Save and Load pass true.
      if (core::Shell.GameMode == core::mode::Game) screens::OpenScreenOverGame(core::mode::SaveScreenSetUp, true);
      return false;
    case res::command::Load:
      screens::OpenScreenOverGame(core::mode::LoadScreenSetUp, true);
      return false;
    case res::command::Config:
      screens::OpenScreenOverGame(core::mode::ConfigScreenSetUp, false);
      return false;
    case res::command::BackToTitle:
      LeaveScript(core::mode::TitleLoad);
      return false;
    case res::command::ExitGame:
      // The window is destroyed only when ExitConfirmation returns true; otherwise nothing
      // changes.
      if (core::ExitConfirmation()) platform::DestroyMainWindow();
      return false;
    case res::command::LabelJump:
      ShowLabelJump();
      return false;
    case res::command::SwitchInfo:
      ShowSwitchList();
      return false;
    case res::command::UnlockAll:
      save::UnlockAllRecords();
      return false;
    case res::command::DebugWindow:
      OpenWatchWindow();
      return false;
    case res::command::BackToEventMenu:
      LeaveScript(core::mode::EventReplaySetUp);
      return false;
    case res::command::BackToGiftMenu:
      LeaveScript(core::mode::GiftBoxSetUp);
      return false;
    default:
      // The debug menu's "イベントジャンプ" does nothing.
      return false;
  }
}

// In an extra script each extra kind has its own menu, with a shared fallback for other kinds;
// elsewhere the save-enabled menu is chosen only while MenuSaveEnabled is set.
const char* PopupMenuName() {
  if (core::Shell.GameMode == core::mode::ExtraScript) {
    switch (core::Shell.ExtraKind) {
      case core::extra::GiftBox: return "IDR_MENU_2gi";
      case core::extra::EventReplay: return "IDR_MENU_2ev";
      default: return "IDR_MENU_2";
    }
  }
  return core::Shell.MenuSaveEnabled ? "IDR_MENU_2S" : "IDR_MENU_2";
}

// A menu name with no resource shows nothing.
void ShowPopupMenu(int32_t x, int32_t y) {
  const res::MenuResource* menu = res::FindMenu(PopupMenuName());
  if (!menu) return;
  std::vector<platform::MenuItem> items;
  for (const res::MenuItemResource& item : menu->items) {
    items.push_back(platform::MenuItem{item.command, std::string(item.text), item.grayed});
  }
  // A return of 0 means no item was chosen, so nothing is posted.
  int32_t command = platform::TrackPopupMenu(std::string(menu->name), items, x, y);
  // As on the original platform, the choice arrives later as a command message.
  if (command != 0) platform::PostMessage(platform::Message{platform::MessageKind::Command, command});
}

}  // namespace lume::app
