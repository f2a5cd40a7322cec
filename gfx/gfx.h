// Graphics: canvases, picture files, blits and transitions, text.
#pragma once

#include "gfx/canvas.h"
#include "gfx/picture_load.h"
#include "gfx/scramble_random.h"
#include "gfx/tic_format.h"
#include "gfx/tic_read_ahead.h"
#include "gfx/tim_format.h"
#include "gfx/blit.h"
#include "gfx/transition.h"
#include "gfx/text.h"

namespace lume::gfx {

// Every canvas empty, the window tint, the `.tic` key and the wipe state as at start-up. The
// fonts are created and deleted by their own calls and stay as they are.
void ResetState();

}  // namespace lume::gfx
