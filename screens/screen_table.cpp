// The screens' entry points, called by the mode dispatcher. Each screen's own file replaces
// its pair here when the screen is built; until then the mode does nothing, as an unused
// GameMode does.
#include "screens/screens.h"

namespace lume::screens {

void SetButtonSheet(gfx::Canvas&) {}
void EnterOverlay() {}

void SetupSlotMachine() {}
void StepSlotMachine() {}
void SetupTitleMenu() {}
void StepTitleMenu() {}
void SetupLoadScreen() {}
void StepLoadScreen() {}
void SetupKeywordList() {}
void StepKeywordList() {}
void SetupSaveScreen() {}
void StepSaveScreen() {}
void SetupConfigScreen() {}
void StepConfigScreen() {}
void SetupGiftBox() {}
void StepGiftBox() {}
void SetupMusicRoom() {}
void StepMusicRoom() {}
void SetupCgMode() {}
void StepCgMode() {}
void SetupEventReplay() {}
void StepEventReplay() {}

}  // namespace lume::screens
