// The message loop and the frame step: each turn handles one window message or one frame
// step, then sleeps 5 ms. A frame step runs logic only when a tick came since the last one.
#include "app/accelerators.h"
#include "app/app.h"
#include "gfx/canvas.h"
#include "platform/platform.h"
#include "platform/picture_size.h"
#include "platform/recorder.h"
#include "sound/sound.h"

namespace lume::app {
namespace {

// Reports a change of `GameMode`, stamped with the tick of the logic step (or of the window
// message) that made it: after every dispatcher pass, and once per loop turn for the changes the
// commands make between steps.
void TraceGameMode() {
  int32_t& traced = FrameLoop.TracedGameMode;
  if (core::Shell.GameMode == traced) return;
  platform::Trace("gamemode", {{"from", int64_t{traced}}, {"to", int64_t{core::Shell.GameMode}}});
  traced = core::Shell.GameMode;
}

// After a logic step: whether the steps of the coming ticks would change nothing until a message
// comes. So far the title menu is such a state, whose step follows only the pointer (whose moves
// over the window, entering and leaving it, wake the loop) and the buttons: it holds once a step
// there drew nothing, changed no mode and left no click, wheel turn, countdown or fade to run.
bool WaitsForInputOnly(int32_t modeBefore, uint64_t changesBefore) {
  const core::InputState& input = core::Input;
  if (modeBefore != core::mode::TitleMenu || core::Shell.GameMode != core::mode::TitleMenu) return false;
  if (gfx::MainCanvas().Changes() != changesBefore || core::Shell.QuitRequested) return false;
  if (input.LeftDownPending || input.LeftUpPending || input.RightDownPending || input.RightUpPending || input.WheelWord != 0 ||
      input.LeftPressed || input.LeftReleased || input.RightReleased) {
    return false;
  }
  if (core::Ticks.WaitCountdown.load() != 0 || core::Ticks.MessageCountdown.load() != 0) return false;
  for (const auto& countdown : core::Ticks.CellCountdowns) {
    if (countdown.load() != 0) return false;
  }
  return !sound::FadesRunning();
}

}  // namespace

int FrameStep() {
  if (core::Ticks.TickPending.load(std::memory_order_relaxed) == 0) return 0;
  core::Ticks.TickPending.store(0, std::memory_order_relaxed);
  FrameLoop.WaitsForInputOnly = false;
  platform::RecordLogicStep();
  InputPoll();
  sound::StepFades();
  if (core::Ticks.WaitCountdown.load(std::memory_order_relaxed) != 0) return 0;
  const int32_t modeBefore = core::Shell.GameMode;
  const uint64_t changesBefore = gfx::MainCanvas().Changes();
  ModeDispatcher();
  TraceGameMode();
  FrameLoop.WaitsForInputOnly = WaitsForInputOnly(modeBefore, changesBefore);
  if (core::Shell.QuitRequested) {
    platform::DestroyMainWindow();
    return 0;
  }
  // The pass itself may have ended the program (Yes to the interruption question destroys the
  // window): there is nothing left to present on, and the quit message ends the loop.
  if (!platform::MainWindowExists()) return 0;
  if (core::Shell.SkipPresent) {
    core::Shell.SkipPresent = 0;
    return 0;
  }

  switch (platform::TestDisplay()) {
    case platform::DisplayResult::Ok:
      break;
    case platform::DisplayResult::OtherProgramHoldsDisplay:
      platform::SleepMilliseconds(10);
      return 0;
    case platform::DisplayResult::WrongMode:
      return platform::CreateDisplay(platform::PictureWidth, platform::PictureHeight) == platform::DisplayResult::Ok ? 0 : -1;
    case platform::DisplayResult::SurfaceLost:
      // A lost surface is recovered by restoring it; the next step presents again.
      platform::RestoreDisplay();
      return 0;
    case platform::DisplayResult::Failed:
      return -1;
  }
  int presented = PresentMainCanvas();
  if (presented == static_cast<int>(platform::DisplayResult::SurfaceLost)) {
    platform::RestoreDisplay();
    return 0;
  }
  return presented == 0 ? 0 : -1;
}


int RunMessageLoop() {
  for (;;) {
    TraceGameMode();
    if (platform::PeekMessage()) {
      FrameLoop.WaitsForInputOnly = false;
      platform::Message message;
      if (!platform::GetMessage(message)) return message.param1;
      if (!TranslateAccelerator(message)) platform::DispatchMessage(message);
    } else if (!core::Shell.WindowActive) {
      platform::WaitMessage();
    } else {
      const int result = FrameStep();
      platform::RecordLogicStepEnd();
      if (result < 0) return -1;
    }
    platform::SleepMilliseconds(5);
  }
}

}  // namespace lume::app
