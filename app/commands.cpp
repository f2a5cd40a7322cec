// The command table: what the accelerators and the menus ask for.
#include "app/app.h"
#include "app/window_procedure.h"
#include "platform/platform.h"

namespace lume::app {

bool RunCommand(int32_t command) {
  switch (command) {
    case 1001:
      platform::PostMessage(platform::Message{platform::MessageKind::Close});
      return true;
    case 1002:
      return true;
    case 40008:
      if (ExitConfirmation()) platform::DestroyMainWindow();
      return false;
    default:
      return false;
  }
}

void ShowPopupMenu(int32_t, int32_t) {}

}  // namespace lume::app
