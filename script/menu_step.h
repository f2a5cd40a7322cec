// The part of the menus that the choice and the map share (local to script/).
#pragma once

namespace lume::script {

// Copies `MainCanvas` to `ScreenCanvases` 0, the picture under an open menu.
void KeepPictureUnderMenu();
// One step of an open menu: the item under the pointer (for the map only an available one)
// becomes the selected item; a left-button release on it answers the menu (0), else every item
// is drawn again (1).
int StepMenu(bool onlyAvailable, void (*drawItems)());

}  // namespace lume::script
