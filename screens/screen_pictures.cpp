/*
 * Loads the named sheet into the one shared layer canvas 11, so each call replaces the previous
 * screen's sheet.
 */
#include "screens/screen_pictures.h"

#include "gfx/gfx.h"
#include "screens/buttons.h"

namespace lume::screens {

void LoadButtonSheet(const char* name) {
  gfx::Canvas& sheet = gfx::LayerCanvas(11);
  gfx::LoadFile(sheet, name);
  SetButtonSheet(sheet);
}

}  // namespace lume::screens
