// The entry points of the screens that are not built yet: the slot machine gives the story
// back. Each screen's own file replaces its pair here when it is built.
#include "core/core.h"
#include "screens/screens.h"

namespace lume::screens {

void SetupSlotMachine() { core::Shell.GameMode = core::mode::Game; }
void StepSlotMachine() {}

}  // namespace lume::screens
