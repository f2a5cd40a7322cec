// Mode changes and waits.
#include "core/core.h"
#include "gfx/gfx.h"
#include "script/cells.h"
#include "script/guards.h"
#include "script/handlers.h"
#include "sound/sound.h"

namespace lume::script {

// "Q": back to the title script.
void ToTitle(const Operands&) {
  sound::PauseAllChannels();
  core::Shell.GameMode = core::mode::TitleLoad;
}

// "c": the slot machine mini-game; its result goes into the switch. The picture on screen is
// kept in `ScreenCanvases` 2 and the scene in 7, the mode to come back to in `OverlayMode`, and
// the sounds pause; the mini-game gives all of them back when it ends.
void SlotMachine(const Operands& ops) {
  Interpreter.SlotResultSwitch = ops.value[0];
  gfx::CopyPicture(gfx::MainCanvas(), gfx::ScreenCanvas(2));
  gfx::CopyPicture(gfx::ScreenCanvas(3), gfx::ScreenCanvas(7));
  core::Shell.OverlayMode = core::Shell.GameMode;
  sound::PauseAllChannels();
  core::Shell.GameMode = core::mode::SlotMachineSetUp;
}

// "X": the end of a replayed episode returns to the screen that started it; outside GameMode
// 27 it does nothing.
void EndReplay(const Operands&) {
  if (core::Shell.GameMode != core::mode::ExtraScript) return;
  sound::PauseAllChannels();
  ClearAllCellSlots();
  switch (core::Shell.ExtraKind) {
    case core::extra::GiftBox: core::Shell.GameMode = core::mode::GiftBoxSetUp; break;
    case core::extra::EventReplay: core::Shell.GameMode = core::mode::EventReplaySetUp; break;
    default: core::Shell.GameMode = core::mode::TitleLoad; break;
  }
}

// 0x17: the dispatcher does not run for n ticks.
void Wait(const Operands& ops) { core::Ticks.WaitCountdown = WaitableTicks(ops.value[0]); }

void SetTicks(const Operands& ops) { core::Ticks.TickCounter = static_cast<uint32_t>(ops.value[0]); }

// "S": wait until `TickCounter` reaches the target; the waiting steps are not presented.
void WaitTicks(const Operands& ops) {
  Interpreter.TickTarget = ops.value[0];
  Interpreter.WaitState = wait::TickTarget;
  core::Shell.SkipPresent = 1;
}

void AnimationOn(const Operands&) { Interpreter.AnimationEnabled = 1; }

}  // namespace lume::script
