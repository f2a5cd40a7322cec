// The per-step input: `InputPoll` turns what the window procedure recorded into this step's
// edges and held states.
#include "app/app.h"
#include "platform/platform.h"

namespace lume::app {
namespace {

int32_t Clamp(int32_t value, int32_t low, int32_t high) { return value < low ? low : value > high ? high : value; }

}  // namespace

void InputPoll() {
  Input.LeftPressed = 0;
  Input.LeftReleased = 0;
  Input.RightReleased = 0;
  // At most one left event a step, the press first: a click inside one tick gives a press in
  // this step and a release in the next.
  if (Input.LeftDownPending) {
    Input.LeftDownPending = 0;
    Input.LeftHeld = 1;
    Input.LeftPressed = 1;
  } else if (Input.LeftUpPending) {
    Input.LeftUpPending = 0;
    Input.LeftHeld = 0;
    Input.LeftReleased = 1;
  }
  if (Input.RightDownPending) {
    Input.RightDownPending = 0;
  } else if (Input.RightUpPending) {
    Input.RightUpPending = 0;
    Input.RightReleased = 1;
  }
  platform::Point cursor = platform::CursorPosition();
  Input.RawCursorX = cursor.x;
  Input.RawCursorY = cursor.y;
  if (Shell.WindowFocused) {
    Input.WheelDown = 0;
    Input.WheelUp = 0;
    if (Input.WheelWord < 0) Input.WheelDown = 1;
    if (Input.WheelWord > 0) Input.WheelUp = 1;
    Input.WheelWord = 0;
    Input.CursorX = Clamp(cursor.x, 0, 1023);
    Input.CursorY = Clamp(cursor.y, 0, 767);
  }
}

void InputFlush() {
  platform::RemoveMessages(platform::MessageKind::LeftDown, platform::MessageKind::MouseWheel);
  Input.LeftDownPending = 0;
  Input.LeftUpPending = 0;
  Input.RightDownPending = 0;
  Input.RightUpPending = 0;
  Input.LeftPressed = 0;
  Input.LeftReleased = 0;
  Input.RightReleased = 0;
  Input.KeyReturn = 0;
  Input.KeySpace = 0;
  Input.KeyLeft = 0;
  Input.KeyRight = 0;
}

}  // namespace lume::app
