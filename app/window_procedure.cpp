// The main window's message handler. It records input in pending flags, keeps the window's
// state and translates commands; no game logic runs here.
#include "app/app.h"
#include "app/debug_tools.h"
#include "app/window_procedure.h"
#include "platform/platform.h"
#include "save/save.h"

namespace lume::app {

using platform::Message;
using platform::MessageKind;
using platform::ProcResult;

ProcResult WindowProcedure(const Message& message) {
  switch (message.kind) {
    // The unlock tables are saved and the display is released before the quit message is posted,
    // so the message loop ends only after both.
    case MessageKind::Destroy:
      // However the program ends, the watch window goes before the main window.
      CloseWatchWindow();
      save::SaveUnlockTables();
      platform::ReleaseDisplay();
      // Full screen is left while the window is going, so the desktop is given back in its usual
      // mode.
      if (core::Shell.FullScreenState) SwitchFullScreen(false);
      platform::PostQuitMessage(0);
      return ProcResult::Default;
    case MessageKind::Move:
      if (platform::DisplayExists()) platform::UpdateDisplayBounds();
      return ProcResult::Handled;
    case MessageKind::Size: {
      auto type = static_cast<platform::SizeType>(message.param1);
      // WindowActive is 0 for a minimised window or one hidden by another maximised window, and 1
      // for any other size change.
      core::Shell.WindowActive =
          (type == platform::SizeType::Minimized || type == platform::SizeType::MaxHide) ? 0 : 1;
      if (platform::DisplayExists()) platform::UpdateDisplayBounds();
      return ProcResult::Default;
    }
    case MessageKind::Paint:
      // Repaints only once a frame has been presented; before that the system's default painting
      // is left alone.
      if (core::Shell.HasPresented) {
        platform::InvalidateDisplay();
        PresentMainCanvas();
      }
      return ProcResult::Default;
    case MessageKind::Close:
      // On Cancel the window is not destroyed, and Handled keeps the default close from running.
      if (core::ExitConfirmation()) platform::DestroyMainWindow();
      return ProcResult::Handled;
    case MessageKind::ActivateApp:
    case MessageKind::NcActivate:
      // The activation flag is the low word of param1; for example, 0x00020001 gives 1.
      core::Shell.WindowFocused = message.param1 & 0xFFFF;
      ActivationChange(message.param1 & 0xFFFF);
      return ProcResult::Default;
    case MessageKind::GetMinMaxInfo:
      return ProcResult::Handled;
    case MessageKind::ContextMenu:
      // Set only by the Game and ExtraScript modes; the dispatcher clears it in every other mode.
      if (core::Shell.PopupMenuEnabled) ShowPopupMenu(message.param1, message.param2);
      return ProcResult::Default;
    case MessageKind::KeyDown:
      switch (static_cast<platform::Key>(message.param1)) {
        // Only these four keys are recorded, each as a pending flag; every other key passes
        // through.
        case platform::Key::Return: core::Input.KeyReturn = 1; break;
        case platform::Key::Space: core::Input.KeySpace = 1; break;
        case platform::Key::Left: core::Input.KeyLeft = 1; break;
        case platform::Key::Right: core::Input.KeyRight = 1; break;
        default: break;
      }
      return ProcResult::Default;
    case MessageKind::Command:
      // The command id is param1's low word; RunCommand's true becomes Handled.
      return RunCommand(message.param1 & 0xFFFF) ? ProcResult::Handled : ProcResult::Default;
    case MessageKind::LeftDown:
    case MessageKind::LeftDoubleClick:
      // A double click counts as a press, so a quick second click is not lost.
      core::Input.LeftDownPending = 1;
      return ProcResult::Default;
    case MessageKind::LeftUp:
      core::Input.LeftUpPending = 1;
      return ProcResult::Default;
    case MessageKind::RightDown:
    case MessageKind::RightDoubleClick:
      core::Input.RightDownPending = 1;
      return ProcResult::Default;
    case MessageKind::RightUp:
      core::Input.RightUpPending = 1;
      return ProcResult::Default;
    case MessageKind::MouseWheel:
      // Stored raw; a later wheel message overwrites one not yet read.
      core::Input.WheelWord = message.param1;
      return ProcResult::Default;
    default:
      return ProcResult::Default;
  }
}

}  // namespace lume::app
