// The command table: what the accelerators and the menus ask for, and the pop-up menu.
#include "app/app.h"
#include "app/window_procedure.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "res/menus.h"
#include "screens/screens.h"
#include "script/animation.h"
#include "script/script.h"

namespace lume::app {
namespace {

// The message instruction.
constexpr uint8_t MessageOpcode = 0x27;

// SAVE, LOAD and CONFIG open their screens over the game. A page of text being revealed is
// completed first, so the picture kept under the screen holds the whole page.
void OpenScreenOverGame(int32_t mode, bool setReturnMode) {
  if (script::IsCurrentOpcode(MessageOpcode)) script::RevealAll();
  screens::EnterOverlay();
  if (setReturnMode) core::Shell.ReturnMode = core::Shell.GameMode;
  core::Shell.GameMode = mode;
}

// Leaving the running script for the title or an extra menu.
void LeaveScript(int32_t mode) {
  screens::PauseAllChannels();
  core::Shell.GameMode = mode;
  script::ResetAnimationSlots();
}

}  // namespace

bool RunCommand(int32_t command) {
  switch (command) {
    case 1001:
      platform::PostMessage(platform::Message{platform::MessageKind::Close});
      return true;
    case 1002:
      return true;
    case 40004:
      if (core::Shell.GameMode == 0) OpenScreenOverGame(12, true);
      return false;
    case 40005:
      OpenScreenOverGame(8, true);
      return false;
    case 40006:
      OpenScreenOverGame(15, false);
      return false;
    case 40007:
      LeaveScript(3);
      return false;
    case 40008:
      if (core::ExitConfirmation()) platform::DestroyMainWindow();
      return false;
    case 40012:
      LeaveScript(25);
      return false;
    case 40013:
      LeaveScript(17);
      return false;
    default:
      // 40003 does nothing; the debug commands come with the debug tools.
      return false;
  }
}

const char* PopupMenuName() {
  if (core::Shell.GameMode == 27) {
    switch (core::Shell.ExtraKind) {
      case 1: return "IDR_MENU_2gi";
      case 2: return "IDR_MENU_2ev";
      default: return "IDR_MENU_2";
    }
  }
  return core::Shell.MenuSaveEnabled ? "IDR_MENU_2S" : "IDR_MENU_2";
}

void ShowPopupMenu(int32_t x, int32_t y) {
  const res::MenuResource* menu = res::FindMenu(PopupMenuName());
  if (!menu) return;
  std::vector<platform::MenuItem> items;
  for (const res::MenuItemResource& item : menu->items) {
    items.push_back(platform::MenuItem{item.command, std::string(item.text), item.grayed});
  }
  int32_t command = platform::TrackPopupMenu(std::string(menu->name), items, x, y);
  // As on the original platform, the choice arrives later as a command message.
  if (command != 0) platform::PostMessage(platform::Message{platform::MessageKind::Command, command});
}

}  // namespace lume::app
