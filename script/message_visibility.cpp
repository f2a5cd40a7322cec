// Hiding and showing the message window at the player's wish.
#include "core/core.h"
#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "platform/picture_size.h"
#include "script/message.h"

namespace lume::script {

void HideMessageWindow() {
  MessageWindow.WindowVisible = 0;
  gfx::Blit(gfx::MainCanvas(), gfx::ScreenCanvas(5), 0, 0, platform::PictureWidth, platform::PictureHeight, 0, 0);
  gfx::Blit(gfx::ScreenCanvas(3), gfx::MainCanvas(), 0, 0, platform::PictureWidth, platform::PictureHeight, 0, 0);
}

void ShowMessageWindow() {
  MessageWindow.WindowVisible = 1;
  gfx::Blit(gfx::ScreenCanvas(5), gfx::MainCanvas(), 0, 0, platform::PictureWidth, platform::PictureHeight, 0, 0);
  core::InputFlush();
}

}  // namespace lume::script
