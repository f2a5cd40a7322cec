/*
 * Converts a bottom-up blue-green-red canvas into top-down opaque 0xFFRRGGBB rows, black wherever
 * the canvas does not reach.
 */
#include "platform/picture_area.h"

#include <algorithm>
#include <cstring>

namespace lume::platform {

void CopyPictureArea(const FrameView& source, uint8_t* target, int pitch, int width, int height) {
  // A null, empty or too-narrow-stride source copies nothing, which leaves every target row black.
  const bool usable = source.bits && source.width > 0 && source.height > 0 && source.stride >= source.width * 3;
  const int copyWidth = usable ? std::min(width, source.width) : 0;
  const int copyHeight = usable ? std::min(height, source.height) : 0;
  for (int y = 0; y < height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(target + static_cast<size_t>(y) * pitch);
    int x = 0;
    if (y < copyHeight) {
      // The canvas's top row is its last one in memory.
      const uint8_t* pixel = source.bits + static_cast<size_t>(source.height - 1 - y) * source.stride;
      for (; x < copyWidth; ++x, pixel += 3) {
        row[x] = 0xFF000000u | uint32_t{pixel[2]} << 16 | uint32_t{pixel[1]} << 8 | pixel[0];
      }
    }
    // Fills the rest of the row, or all of it below the copied rows.
    std::fill(row + x, row + width, 0xFF000000u);
  }
}

}  // namespace lume::platform
