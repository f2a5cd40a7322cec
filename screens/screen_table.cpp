// The entry points of the screens that are not built yet: an extra screen goes back to the title.
// Each screen's own file replaces its pair here when it is built.
#include "core/core.h"
#include "screens/screens.h"

namespace lume::screens {
namespace {

void BackToTitle() { core::Shell.GameMode = core::mode::TitleLoad; }

}  // namespace

void SetupGiftBox() { BackToTitle(); }
void StepGiftBox() {}

}  // namespace lume::screens
