// Hiding and showing the message window at the player's wish.
#include "core/core.h"
#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "script/message.h"

namespace lume::script {

void HideMessageWindow() {
  MessageWindow.WindowVisible = 0;
  gfx::CopyPicture(gfx::MainCanvas(), gfx::ScreenCanvas(5));
  gfx::CopyPicture(gfx::ScreenCanvas(3), gfx::MainCanvas());
}

void ShowMessageWindow() {
  MessageWindow.WindowVisible = 1;
  gfx::CopyPicture(gfx::ScreenCanvas(5), gfx::MainCanvas());
  core::InputFlush();
}

}  // namespace lume::script
