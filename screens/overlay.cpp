// The overlay: a screen opened over the game keeps the game's picture, mode and sounds, and gives
// them back when it closes.
#include "core/core.h"
#include "gfx/gfx.h"
#include "screens/screens.h"
#include "script/script.h"
#include "sound/sound.h"

namespace lume::screens {

void EnterOverlay() {
  gfx::CopyPicture(gfx::MainCanvas(), gfx::ScreenCanvas(7));
  core::Shell.OverlayMode = core::Shell.GameMode;
  sound::PauseAllChannels();
}

void LeaveOverlay() {
  gfx::LoadFile(gfx::PartsCanvas(), "sys\\ad_flame.TIM");
  SetButtonSheet(gfx::PartsCanvas());
  gfx::CopyPicture(gfx::ScreenCanvas(7), gfx::MainCanvas());
  core::Shell.GameMode = core::Shell.OverlayMode;
  ControlBarSetUp();
  sound::ResumeAllChannels();
}

void OpenScreenOverGame(int32_t setUpMode, bool returnHere) {
  script::RevealAll();
  EnterOverlay();
  if (returnHere) core::Shell.ReturnMode = core::Shell.GameMode;
  core::Shell.GameMode = setUpMode;
  core::InputFlush();
}

void CloseScreenOverGame(bool toReturnMode) {
  LeaveOverlay();
  if (toReturnMode) core::Shell.GameMode = core::Shell.ReturnMode;
  core::InputFlush();
}

}  // namespace lume::screens
