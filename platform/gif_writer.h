// Animated GIF files from 24-bit frames (what the tools make the sample game's movie with).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/picture_decode.h"

namespace lume::platform {

// An animated GIF of `frames` (all of the first frame's size), each shown `delay` hundredths of
// a second, played once. Every frame carries a colour table of its own, and after the first only
// the box of pixels that changed is stored, the unchanged ones in it transparent; a run of equal
// frames becomes one frame shown that much longer. Nothing when a frame's changed pixels have
// more than 255 colours, or the frames differ in size.
std::optional<std::vector<uint8_t>> EncodeGifAnimation(std::span<const Picture24> frames, int delay);

}  // namespace lume::platform
