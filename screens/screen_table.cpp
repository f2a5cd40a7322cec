// The entry points of the screens that are not built yet. A screen opened over the game closes
// at once, giving the game back its picture, sounds and mode; an extra screen goes back to the
// title; the slot machine gives the story back. Each screen's own file replaces its pair
// here when it is built.
#include "core/core.h"
#include "screens/screens.h"

namespace lume::screens {
namespace {

void BackToTitle() { core::Shell.GameMode = core::mode::TitleLoad; }

}  // namespace

void SetupSlotMachine() { core::Shell.GameMode = core::mode::Game; }
void StepSlotMachine() {}
void SetupGiftBox() { BackToTitle(); }
void StepGiftBox() {}

}  // namespace lume::screens
