// Mode changes and waits.
#include "core/core.h"
#include "script/handlers.h"
#include "sound/sound.h"

namespace lume::script {

// "Q": back to the title script.
void ToTitle(const Operands&) {
  sound::PauseAllChannels();
  core::Shell.GameMode = 3;
}

// "c": the slot machine mini-game; its result goes into the switch. The mini-game's entry
// (keeping the scene canvases, the overlay's return mode, pausing the sounds) is the slot
// machine screen's.
void SlotMachine(const Operands& ops) {
  Interpreter.SlotResultSwitch = ops.value[0];
  core::Shell.GameMode = 1;
}

// "X": the end of a replayed episode returns to the screen that started it; outside GameMode
// 27 it does nothing.
void EndReplay(const Operands&) {
  if (core::Shell.GameMode != 27) return;
  sound::PauseAllChannels();
  // The 52 cell slots are cleared by the scene driver's issue.
  switch (core::Shell.ExtraKind) {
    case 1: core::Shell.GameMode = 17; break;
    case 2: core::Shell.GameMode = 25; break;
    default: core::Shell.GameMode = 3; break;
  }
}

// 0x17: the dispatcher does not run for n ticks. A negative count would never run down (the
// tick counts it further below 0), so it waits no tick at all.
void Wait(const Operands& ops) { core::Ticks.WaitCountdown = ops.value[0] > 0 ? ops.value[0] : 0; }

void SetTicks(const Operands& ops) { core::Ticks.TickCounter = static_cast<uint32_t>(ops.value[0]); }

// "S": wait until `TickCounter` reaches the target; the waiting steps are not presented.
void WaitTicks(const Operands& ops) {
  Interpreter.TickTarget = ops.value[0];
  Interpreter.WaitState = 11;
  core::Shell.SkipPresent = 1;
}

void AnimationOn(const Operands&) { Interpreter.AnimationEnabled = 1; }

}  // namespace lume::script
