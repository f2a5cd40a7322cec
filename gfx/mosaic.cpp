#include <algorithm>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/guards.h"
#include "gfx/pixel_rows.h"

namespace lume::gfx {
namespace {

struct MosaicArea {
  int64_t width = 0;
  int64_t height = 0;
  int32_t block = 0;
  int32_t weight = 0;
  int64_t colour[3] = {0, 0, 0};  // blue, green, red
};

// (average * weight + colour * (256 - weight)) / 256 per byte, computed as written, so a weight
// outside 0..256 (which callers never pass) stores the low byte of the integer result.
void MixBlock(const MosaicArea& area, const uint32_t sum[3], uint32_t count, uint8_t mixed[3]) {
  for (int k = 0; k < 3; ++k) {
    const int64_t average = sum[k] / count;
    mixed[k] = static_cast<uint8_t>((average * area.weight + area.colour[k] * (256 - static_cast<int64_t>(area.weight))) / 256);
  }
}

// Blocks of up to 256 rows: a band of block rows is summed column by column in 16-bit lanes
// (at most 256 * 255 per column), a stretch of whole blocks at a time; each block then adds
// up its columns and the stretch of the target row is built once and copied to every row.
void MosaicSmallBlocks(Canvas& target, const Canvas& source, const MosaicArea& area) {
  constexpr int64_t MaxStretch = 1024;
  const int64_t stretch = std::max<int64_t>(MaxStretch / area.block, 1) * area.block;
  uint16_t columnSums[MaxStretch * 3];
  uint8_t mixedRow[MaxStretch * 3];
  for (int64_t bandTop = 0; bandTop < area.height; bandTop += area.block) {
    const int32_t rowsInBand = static_cast<int32_t>(std::min<int64_t>(area.block, area.height - bandTop));
    for (int64_t left = 0; left < area.width; left += stretch) {
      const int64_t columns = std::min(stretch, area.width - left);
      const int64_t bytes = columns * 3;
      std::memset(columnSums, 0, static_cast<size_t>(bytes) * sizeof columnSums[0]);
      const uint8_t* in = source.Row(static_cast<int32_t>(bandTop)) + left * 3;
      for (int32_t r = 0; r < rowsInBand; ++r, in -= source.stride) {
        for (int64_t i = 0; i < bytes; ++i) columnSums[i] = static_cast<uint16_t>(columnSums[i] + in[i]);
      }
      for (int64_t blockLeft = 0; blockLeft < columns; blockLeft += area.block) {
        const int64_t blockColumns = std::min<int64_t>(area.block, columns - blockLeft);
        uint32_t sum[3] = {0, 0, 0};
        for (int64_t c = blockLeft; c < blockLeft + blockColumns; ++c) {
          for (int k = 0; k < 3; ++k) sum[k] += columnSums[c * 3 + k];
        }
        uint8_t mixed[3];
        MixBlock(area, sum, static_cast<uint32_t>(rowsInBand * blockColumns), mixed);
        rows::Fill(mixedRow + blockLeft * 3, static_cast<int32_t>(blockColumns), {mixed[0], mixed[1], mixed[2]});
      }
      uint8_t* out = target.Row(static_cast<int32_t>(bandTop)) + left * 3;
      for (int32_t r = 0; r < rowsInBand; ++r, out -= target.stride) std::memcpy(out, mixedRow, static_cast<size_t>(bytes));
    }
  }
}

// Larger blocks, one at a time, with the 32-bit sums the formula names.
void MosaicLargeBlocks(Canvas& target, const Canvas& source, const MosaicArea& area) {
  for (int64_t blockTop = 0; blockTop < area.height; blockTop += area.block) {
    const int32_t rowsInBlock = static_cast<int32_t>(std::min<int64_t>(area.block, area.height - blockTop));
    for (int64_t blockLeft = 0; blockLeft < area.width; blockLeft += area.block) {
      const int32_t columns = static_cast<int32_t>(std::min<int64_t>(area.block, area.width - blockLeft));
      uint32_t sum[3] = {0, 0, 0};
      const uint8_t* in = source.Row(static_cast<int32_t>(blockTop)) + blockLeft * 3;
      for (int32_t r = 0; r < rowsInBlock; ++r, in -= source.stride) {
        for (int32_t c = 0; c < columns; ++c) {
          for (int k = 0; k < 3; ++k) sum[k] += in[c * 3 + k];
        }
      }
      uint8_t mixed[3];
      MixBlock(area, sum, static_cast<uint32_t>(rowsInBlock) * static_cast<uint32_t>(columns), mixed);
      uint8_t* out = target.Row(static_cast<int32_t>(blockTop)) + blockLeft * 3;
      for (int32_t r = 0; r < rowsInBlock; ++r, out -= target.stride) rows::Fill(out, columns, {mixed[0], mixed[1], mixed[2]});
    }
  }
}

}  // namespace

int MosaicTint(Canvas& target, const Canvas& source, int32_t block, int32_t weight, uint8_t blue, uint8_t green,
               uint8_t red, int32_t w, int32_t h) {
  if (!target.HoldsPicture() || !source.HoldsPicture() || !UsableMosaicBlock(block)) return 0;
  int64_t left = 0, top = 0, width = w, height = h;
  if (width == 0 || height == 0) {
    width = target.Width();
    height = target.Height();
  }
  if (!ClipRectangle(left, top, width, height, std::min(target.Width(), source.Width()),
                             std::min(target.Height(), source.Height()))) {
    return 0;
  }
  MosaicArea area;
  area.width = width;
  area.height = height;
  area.block = block;
  area.weight = weight;
  area.colour[0] = blue;
  area.colour[1] = green;
  area.colour[2] = red;
  if (block <= 256) {
    MosaicSmallBlocks(target, source, area);
  } else {
    MosaicLargeBlocks(target, source, area);
  }
  return 1;
}

}  // namespace lume::gfx
