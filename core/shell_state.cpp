/*
 * Defines the three global state objects and their resets. `TickState` is cleared field by field,
 * while `ShellState` and `InputState` are rebuilt from their default member values. `ResetState`
 * also reseeds `GameRandom` with 0.
 */
#include "core/shell_state.h"

#include "core/random_generator.h"
#include "platform/platform.h"

namespace lume::core {

TickState Ticks;
ShellState Shell;
InputState Input;

void TickState::reset() {
  TickPending = 0;
  TickCounter = 0;
  WaitCountdown = 0;
  MessageCountdown = 0;
  // `TickState` holds atomics, which cannot be copy-assigned, so it cannot be reset by assigning a
  // fresh `TickState{}`.
  for (auto& countdown : CellCountdowns) countdown = 0;
  TimerId = 0;
}

void ShellState::reset() { *this = ShellState{}; }
void InputState::reset() { *this = InputState{}; }

void ResetState() {
  Ticks.reset();
  Shell.reset();
  Input.reset();
  SetGameRandomSeed(0);
}

void InputFlush() {
  platform::RemoveMessages(platform::MessageKind::LeftDown, platform::MessageKind::MouseWheel);
  Input.LeftDownPending = 0;
  Input.LeftUpPending = 0;
  Input.RightDownPending = 0;
  Input.RightUpPending = 0;
  // `LeftHeld`, the cursor positions and the wheel counts keep their values.
  Input.LeftPressed = 0;
  Input.LeftReleased = 0;
  Input.RightReleased = 0;
  Input.KeyReturn = 0;
  Input.KeySpace = 0;
  Input.KeyLeft = 0;
  Input.KeyRight = 0;
}

}  // namespace lume::core
