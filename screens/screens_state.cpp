// The screens' process-wide state: the button table and the overlay's return mode.
#include "screens/screens.h"

namespace lume::screens {

ScreensState Screens;

void ScreensState::reset() { *this = ScreensState{}; }

void ResetState() {
  ButtonTable.reset();
  Screens.reset();
}

}  // namespace lume::screens
