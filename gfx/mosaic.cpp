#include <algorithm>

#include "gfx/blit.h"
#include "gfx/mended_faults.h"
#include "gfx/pixel_rows.h"

namespace lume::gfx {

int MosaicTint(Canvas& target, const Canvas& source, int32_t block, int32_t weight, uint8_t blue, uint8_t green,
               uint8_t red, int32_t w, int32_t h) {
  if (!target.bits || !source.bits || !mended::UsableMosaicBlock(block)) return 0;
  int64_t left = 0, top = 0, width = w, height = h;
  if (width == 0 || height == 0) {
    width = target.Width();
    height = target.Height();
  }
  if (!mended::ClipRectangle(left, top, width, height, std::min(target.Width(), source.Width()),
                             std::min(target.Height(), source.Height()))) {
    return 0;
  }
  const int64_t colour[3] = {blue, green, red};
  for (int64_t blockTop = 0; blockTop < height; blockTop += block) {
    const int32_t rowsInBlock = static_cast<int32_t>(std::min<int64_t>(block, height - blockTop));
    for (int64_t blockLeft = 0; blockLeft < width; blockLeft += block) {
      const int32_t columns = static_cast<int32_t>(std::min<int64_t>(block, width - blockLeft));
      uint32_t sum[3] = {0, 0, 0};
      const uint8_t* in = source.Row(static_cast<int32_t>(blockTop)) + blockLeft * 3;
      for (int32_t r = 0; r < rowsInBlock; ++r, in -= source.stride) {
        for (int32_t c = 0; c < columns; ++c) {
          sum[0] += in[c * 3];
          sum[1] += in[c * 3 + 1];
          sum[2] += in[c * 3 + 2];
        }
      }
      const uint32_t count = static_cast<uint32_t>(rowsInBlock) * static_cast<uint32_t>(columns);
      uint8_t mixed[3];
      for (int k = 0; k < 3; ++k) {
        int64_t average = sum[k] / count;
        // Computed as written, so a weight outside 0..256 (which callers never pass) stores the
        // low byte of the integer result.
        mixed[k] = static_cast<uint8_t>((average * weight + colour[k] * (256 - static_cast<int64_t>(weight))) / 256);
      }
      uint8_t* out = target.Row(static_cast<int32_t>(blockTop)) + blockLeft * 3;
      for (int32_t r = 0; r < rowsInBlock; ++r, out -= target.stride) {
        rows::Fill(out, columns, {mixed[0], mixed[1], mixed[2]});
      }
    }
  }
  return 1;
}

}  // namespace lume::gfx
