// What the choice and map menus share: the step that follows the pointer and takes the answer.
#include "script/menu.h"

#include "core/core.h"
#include "gfx/gfx.h"
#include "script/menu_step.h"

namespace lume::script {

int StepMenu(bool onlyAvailable, void (*drawItems)()) {
  Menu.SelectedItem = -1;
  const int32_t x = core::Input.RawCursorX;
  const int32_t y = core::Input.RawCursorY;
  for (int32_t i = 0; i < Menu.ItemCount; ++i) {
    if (onlyAvailable && !Menu.Available[i]) continue;
    if (!Menu.Items[i].Contains(x, y)) continue;
    Menu.SelectedItem = i;
    if (core::Input.LeftReleased) {
      // Answered: the picture under the menu comes back.
      gfx::Blit(gfx::ScreenCanvas(0), gfx::MainCanvas(), 0, 0, 0, 0, 0, 0);
      return 0;
    }
    break;
  }
  drawItems();
  return 1;
}

void KeepPictureUnderMenu() { gfx::Blit(gfx::MainCanvas(), gfx::ScreenCanvas(0), 0, 0, 0, 0, 0, 0); }

}  // namespace lume::script
