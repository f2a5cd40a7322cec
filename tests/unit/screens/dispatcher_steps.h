// Logic steps of the frame loop for the screens' tests, and the clicks made of them.
#pragma once

#include <cstdint>

#include "app/app.h"
#include "core/core.h"
#include "screens/button_geometry.h"
#include "screens/buttons.h"

namespace lume::screens::testing {

// One logic step: the wait of a transition counts down, and the mode dispatcher runs once it has
// run out, with the pointer at (x, y) and the left button released there when `release`.
inline void DispatcherStep(int32_t x, int32_t y, bool release = false) {
  const int32_t wait = core::Ticks.WaitCountdown.load();
  if (wait > 0) core::Ticks.WaitCountdown = wait - 1;
  if (core::Ticks.WaitCountdown.load() != 0) return;
  core::Input.CursorX = x;
  core::Input.CursorY = y;
  core::Input.LeftReleased = release ? 1 : 0;
  app::ModeDispatcher();
  core::Input.LeftReleased = 0;
}

// Where a click on button `index` of the table lands: a little inside its top-left corner.
inline Point32 InsideButton(int32_t index) {
  const ButtonGeometry* g = GeometryOf(ButtonTable.Records[static_cast<size_t>(index)].geometry);
  return {g->screen.x + 4, g->screen.y + 4};
}

}  // namespace lume::screens::testing
