// The display that carries `MainCanvas` to the main window, and the full-screen state. Full
// screen covers the whole screen with the picture scaled and its aspect kept; the desktop's own
// mode is never changed, so leaving full screen restores nothing but the window.
#include <vector>

#include "app/app.h"
#include "gfx/canvas.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "platform/picture_size.h"
#include "save/save.h"
#include "sound/sound.h"

namespace lume::app {

platform::FrameView MainCanvasView() {
  const gfx::Canvas& canvas = gfx::MainCanvas();
  if (canvas.HoldsPicture()) return platform::FrameView{canvas.Bits(), canvas.Width(), canvas.Height(), canvas.stride};
  // A main picture that failed to load shows as the black surface it is copied onto.
  constexpr int32_t stride = platform::PictureWidth * 3;
  static const std::vector<uint8_t> black(static_cast<size_t>(stride) * platform::PictureHeight, 0);
  return platform::FrameView{black.data(), platform::PictureWidth, platform::PictureHeight, stride};
}

// A canvas nobody wrote on since the display took it is neither read nor uploaded again; its
// change count tells, as every write to its pixels adds to it (releasing it too, which turns the
// view black).
int PresentMainCanvas() {
  platform::FrameView view = MainCanvasView();
  const uint64_t changes = gfx::MainCanvas().Changes();
  const bool changed = FrameLoop.ShownCanvasChanges != changes;
  platform::DisplayResult result = platform::PresentFrame(view.bits, view.width, view.height, view.stride, changed);
  if (result != platform::DisplayResult::Ok) return static_cast<int>(result);
  FrameLoop.ShownCanvasChanges = changes;
  core::Shell.HasPresented = 1;
  return 0;
}

bool SwitchFullScreen(bool on) {
  if (!on) {
    platform::SetFullScreen(false);
    return true;
  }
  return platform::SetFullScreen(true);
}

void CoverScreen() { platform::SetFullScreen(true); }

void ApplyFullScreenSetting() { core::ApplyFullScreenSetting(save::System.ConfigValues[save::ConfigFullScreen]); }

void KeepInPlace() {
  if (core::Shell.FullScreenState && !platform::IsFullScreen()) CoverScreen();
}

void ActivationChange(int32_t lowWord) {
  if (lowWord == 1 || lowWord == 2) {
    if (core::Shell.MusicPausedByDeactivation) {
      sound::ResumeMusicStream();
      core::Shell.MusicPausedByDeactivation = 0;
    }
    if (core::Shell.FullScreenState) CoverScreen();
    return;
  }
  if (core::Shell.DialogShown) return;
  if (!core::Shell.MusicPausedByDeactivation && sound::ChannelPlaying(0)) {
    sound::PauseMusicStream();
    core::Shell.MusicPausedByDeactivation = 1;
  }
  if (core::Shell.FullScreenState) platform::MinimiseMainWindow();
}

}  // namespace lume::app
