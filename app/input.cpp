// The per-step input: `InputPoll` turns what the window procedure recorded into this step's
// edges and held states.
#include "app/app.h"
#include "platform/platform.h"

namespace lume::app {
namespace {

int32_t Clamp(int32_t value, int32_t low, int32_t high) { return value < low ? low : value > high ? high : value; }

}  // namespace

void InputPoll() {
  core::InputState& input = core::Input;
  input.LeftPressed = 0;
  input.LeftReleased = 0;
  input.RightReleased = 0;
  // At most one left event a step, the press first: a click inside one tick gives a press in
  // this step and a release in the next.
  if (input.LeftDownPending) {
    input.LeftDownPending = 0;
    input.LeftHeld = 1;
    input.LeftPressed = 1;
  } else if (input.LeftUpPending) {
    input.LeftUpPending = 0;
    input.LeftHeld = 0;
    input.LeftReleased = 1;
  }
  if (input.RightDownPending) {
    input.RightDownPending = 0;
  } else if (input.RightUpPending) {
    input.RightUpPending = 0;
    input.RightReleased = 1;
  }
  platform::Point cursor = platform::CursorPosition();
  input.RawCursorX = cursor.x;
  input.RawCursorY = cursor.y;
  if (core::Shell.WindowFocused) {
    input.WheelDown = 0;
    input.WheelUp = 0;
    if (input.WheelWord < 0) input.WheelDown = 1;
    if (input.WheelWord > 0) input.WheelUp = 1;
    input.WheelWord = 0;
    input.CursorX = Clamp(cursor.x, 0, 1023);
    input.CursorY = Clamp(cursor.y, 0, 767);
  }
}

}  // namespace lume::app
