// Local to app/: the window procedure and the commands it runs.
#pragma once

#include "platform/platform.h"

namespace lume::app {

platform::ProcResult WindowProcedure(const platform::Message& message);
// Runs a menu or accelerator command; true when the command table says "return 0".
bool RunCommand(int32_t command);
// Opens the pop-up menu that `GameMode`, `ExtraKind` and `MenuSaveEnabled` choose.
void ShowPopupMenu(int32_t x, int32_t y);

}  // namespace lume::app
