// Loading pictures into canvases from the game's files.
#pragma once

#include <string>

#include "gfx/canvas.h"

namespace lume::gfx {

// Loads `name` (relative to the game folder) into `canvas`, choosing the reader by the last
// three characters of the path: "TIM" and "tic" without regard to case, anything else a
// bitmap. Returns 1, or 0 after the box the failure calls for.
int LoadFile(Canvas& canvas, const std::string& name);

}  // namespace lume::gfx
