// The screens' process-wide state: the button table and the overlay's return mode.
#include "screens/screens.h"
#include "screens/slot_list.h"

namespace lume::screens {

ScreensState Screens;

void ScreensState::reset() { *this = ScreensState{}; }

void ResetState() {
  ButtonTable.reset();
  ResetGeometries();
  Screens.reset();
  SlotList.reset();
}

}  // namespace lume::screens
