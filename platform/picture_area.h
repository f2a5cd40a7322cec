// The picture the window shows is always the 800 x 600 area the game names, whatever the size of
// the canvas it is taken from: a larger canvas is cut at its top-left 800 x 600, a smaller one
// shows its pixels at 1:1 with black beyond them.
#pragma once

#include <cstdint>

#include "platform/headless_options.h"

namespace lume::platform {

// Copies the top-left `width` x `height` area of `source` (bottom-up blue-green-red rows) into
// `target`, top row first, as 0xFFRRGGBB pixels `pitch` bytes apart. What `source` does not
// cover is black; nothing outside either picture is read or written.
void CopyPictureArea(const FrameView& source, uint8_t* target, int pitch, int width, int height);

}  // namespace lume::platform
