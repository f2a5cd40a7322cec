// The slot machine screen over the game: "sys\slot_parts.TIM" keyed over the picture the script
// left, three reels spinning from `GameRandom`, a stop button under each reel and one that stops
// all three at once. A stop button acts on its press. Once all three stand still the result
// goes into the script's switch and the game comes back as the script's "c" left it: its
// picture, its scene, the parts sheet, its `GameMode` and the sounds that were playing.
#include "core/core.h"
#include "gfx/gfx.h"
#include "screens/screen_pictures.h"
#include "screens/screens.h"
#include "screens/slot_machine.h"
#include "script/interpreter.h"
#include "sound/sound.h"

namespace lume::screens {
namespace {

// Stopping all three puts them on cells 3, 1 and 1: three 1s.
constexpr int32_t StopAllPositions[ReelCount] = {30, 10, 10};
// The machine is drawn at most every second tick.
constexpr int32_t PresentEveryTicks = 2;

bool AnyReelSpins() {
  for (int32_t spinning : SlotMachine.ReelSpinning) {
    if (spinning) return true;
  }
  return false;
}

void SetEnabledStates() {
  for (int32_t r = 0; r < ReelCount; ++r) {
    SetButtonEnabled(StopReel0 + r, SlotMachine.ReelSpinning[static_cast<size_t>(r)] != 0);
  }
  SetButtonEnabled(StopAllReels, AnyReelSpins());
}

// Back to the game. The script's "c" kept the picture on screen in `ScreenCanvases` 2 and the
// scene in 7; the picture comes back from 2, where it was kept (`ScreenCanvases` 1 holds the
// picture before the last transition, or the fill colour, not the one the machine covered).
void LeaveSlotMachine() {
  script::Interpreter.AnimationEnabled = 0;
  gfx::CopyPicture(gfx::ScreenCanvas(2), gfx::MainCanvas());
  gfx::CopyPicture(gfx::ScreenCanvas(7), gfx::ScreenCanvas(3));
  gfx::LoadFile(gfx::PartsCanvas(), "sys\\ad_flame.TIM");
  SetButtonSheet(gfx::PartsCanvas());
  core::Shell.GameMode = core::Shell.OverlayMode;
  sound::ResumeAllChannels();
}

}  // namespace

void SetupSlotMachine() {
  script::Interpreter.AnimationEnabled = 0;
  for (int32_t r = 0; r < ReelCount; ++r) {
    SlotMachine.ReelPosition[static_cast<size_t>(r)] = static_cast<int32_t>(core::GameRandomBelow(ReelPositions));
    SlotMachine.ReelSpinning[static_cast<size_t>(r)] = 1;
  }
  gfx::LoadFile(gfx::LayerCanvas(10), "sys\\slot_me.TIM");
  LoadButtonSheet("sys\\slot_parts.TIM");
  gfx::BlitKeyed(gfx::LayerCanvas(11), gfx::MainCanvas(), 0, 0, 800, 600, 0, 0, 0, 255, 0);
  // The stop buttons restore their background from `ScreenCanvases` 3 (kind 3), so it holds the
  // machine as shown; the script's "c" kept the scene in `ScreenCanvases` 7, and leaving puts it
  // back.
  gfx::CopyPicture(gfx::MainCanvas(), gfx::ScreenCanvas(3));
  core::Shell.GameMode = core::mode::SlotMachine;
  ClearButtons();
  for (int32_t b = 0; b < SlotButtonCount; ++b) AddButton(geometry::SlotMachine + b, SceneBackground);
  SetEnabledStates();
  UpdateButtonsRestoring();
}

void StepSlotMachine() {
  std::atomic<int32_t>& countdown = core::Ticks.MessageCountdown;
  if (countdown != 0) {
    core::Shell.SkipPresent = 1;
  } else {
    countdown = PresentEveryTicks;
    core::Shell.SkipPresent = 0;
  }
  const int32_t button = UpdateButtonsOnPress();
  if (WriteResultWhenStill()) {
    // The game's picture is shown at once: nothing of the machine is drawn over it.
    core::Shell.SkipPresent = 0;
    LeaveSlotMachine();
    return;
  }
  if (button >= StopReel0 && button < StopReel0 + ReelCount) {
    StopReel(button - StopReel0);
    SetEnabledStates();
    if (WriteResultWhenStill()) {
      core::Shell.SkipPresent = 0;
      DrawReels();
      return;
    }
  } else if (button == StopAllReels) {
    for (int32_t r = 0; r < ReelCount; ++r) {
      SlotMachine.ReelPosition[static_cast<size_t>(r)] = StopAllPositions[r];
      SlotMachine.ReelSpinning[static_cast<size_t>(r)] = 0;
    }
    SetEnabledStates();
    UpdateButtonsRestoring();
  }
  if (!core::Shell.SkipPresent) DrawReels();
}

}  // namespace lume::screens
