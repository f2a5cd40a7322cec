// The screens' process-wide state: the button table and the screens' own state.
#include "screens/cg_gallery.h"
#include "screens/gift_box.h"
#include "screens/keyword_list.h"
#include "screens/music_room.h"
#include "screens/screens.h"
#include "screens/slot_list.h"
#include "screens/slot_machine.h"

namespace lume::screens {

ScreensState Screens;

void ScreensState::reset() { *this = ScreensState{}; }

void ResetState() {
  ButtonTable.reset();
  ResetGeometries();
  Screens.reset();
  SlotList.reset();
  KeywordList.reset();
  CgGallery.reset();
  MusicRoom.reset();
  GiftBox.reset();
  SlotMachine.reset();
}

}  // namespace lume::screens
