/*
 * Defines the shared tick, shell and input state and their resets: TickState clears its fields one
 * by one, while the other two take a freshly default-constructed object.
 */
#include "app/app.h"

namespace lume::app {

TickState Ticks;
ShellState Shell;
InputState Input;

void TickState::reset() {
  TickPending = 0;
  TickCounter = 0;
  WaitCountdown = 0;
  MessageCountdown = 0;
  for (auto& countdown : CellCountdowns) countdown = 0;
  TimerId = 0;
}

void ShellState::reset() { *this = ShellState{}; }
void InputState::reset() { *this = InputState{}; }

}  // namespace lume::app
