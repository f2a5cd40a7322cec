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
  // Per byte of a pixel (blue, green, red), the mixed value for every average 0..255:
  // (average * weight + colour * (256 - weight)) / 256 computed as written, so a weight outside
  // 0..256 (which callers never pass) stores the low byte of the integer result.
  uint8_t mixed[3][256] = {};
};

void MakeMixTable(MosaicArea& area, int32_t weight, const int64_t colour[3]) {
  for (int k = 0; k < 3; ++k) {
    for (int64_t average = 0; average < 256; ++average) {
      area.mixed[k][average] = static_cast<uint8_t>((average * weight + colour[k] * (256 - static_cast<int64_t>(weight))) / 256);
    }
  }
}

// Unsigned division by a fixed count as a multiplication: (sum * Factor(count)) >> 40 equals
// sum / count whenever sum * count < 2^40, which holds for sums of at most 255 * count with
// counts up to 65536 (blocks of up to 256 x 256 pixels).
constexpr int ReciprocalShift = 40;
uint64_t Reciprocal(uint32_t count) { return (uint64_t{1} << ReciprocalShift) / count + 1; }

// One block of a band: its columns' sums added up, averaged and mixed, written over its columns
// of the stretch row.
inline void MixBlock(const MosaicArea& area, const uint16_t* columnSums, int64_t blockColumns, uint64_t factor,
                     uint8_t* out) {
  uint32_t sum[3] = {0, 0, 0};
  for (int64_t c = 0; c < blockColumns; ++c) {
    for (int k = 0; k < 3; ++k) sum[k] += columnSums[c * 3 + k];
  }
  uint32_t pixel = 0;
  for (int k = 0; k < 3; ++k) pixel |= uint32_t{area.mixed[k][(sum[k] * factor) >> ReciprocalShift]} << (8 * k);
  // Four bytes a pixel: the fourth lands on the next pixel (or the row's spare byte), which is
  // written after it.
  for (int64_t c = 0; c < blockColumns; ++c, out += 3) std::memcpy(out, &pixel, sizeof pixel);
}

// The mixed stretch row from its column sums, one block at a time: for the blocks and weights
// that the row kernel does not take, and for a block cut by the area's edge.
void MixStretch(const MosaicArea& area, const uint16_t* columnSums, int64_t columns, int32_t rowsInBand,
                uint64_t wholeBlock, uint8_t* mixedRow) {
  const int64_t block = area.block;
  int64_t blockLeft = 0;
  for (; blockLeft + block <= columns; blockLeft += block) {
    MixBlock(area, columnSums + blockLeft * 3, block, wholeBlock, mixedRow + blockLeft * 3);
  }
  if (blockLeft < columns) {
    const int64_t rest = columns - blockLeft;
    MixBlock(area, columnSums + blockLeft * 3, rest, Reciprocal(static_cast<uint32_t>(rowsInBand * rest)),
             mixedRow + blockLeft * 3);
  }
}

// Blocks of up to 256 rows: a band of block rows is summed column by column in 16-bit lanes
// (at most 256 * 255 per column), a stretch of whole blocks at a time; each block then adds
// up its columns. The row kernel writes its blocks to every row of the band; otherwise the
// stretch of the target row is built once and copied to every row.
void MosaicSmallBlocks(Canvas& target, const Canvas& source, const MosaicArea& area, int32_t weight, rows::Pixel colour) {
  constexpr int64_t MaxStretch = rows::BlockMix::MaxPixels;
  const int64_t stretch = std::max<int64_t>(MaxStretch / area.block, 1) * area.block;
  uint16_t columnSums[MaxStretch * 3 + rows::BlockMix::Spare] = {};
  uint8_t mixedRow[MaxStretch * 3 + 1];
  for (int64_t bandTop = 0; bandTop < area.height; bandTop += area.block) {
    const int32_t rowsInBand = static_cast<int32_t>(std::min<int64_t>(area.block, area.height - bandTop));
    const uint64_t wholeBlock = Reciprocal(static_cast<uint32_t>(rowsInBand * area.block));
    rows::BlockMix mix;
    const bool byRows = rows::PlanBlockMix(mix, area.block, static_cast<uint32_t>(rowsInBand * area.block), weight, colour);
    for (int64_t left = 0; left < area.width; left += stretch) {
      const int64_t columns = std::min(stretch, area.width - left);
      const int64_t bytes = columns * 3;
      rows::SumColumns(columnSums, source.Row(static_cast<int32_t>(bandTop)) + left * 3, -source.stride, rowsInBand,
                       static_cast<int32_t>(bytes));
      uint8_t* out = target.Row(static_cast<int32_t>(bandTop)) + left * 3;
      int64_t done = 0;
      if (byRows) {
        // The whole blocks straight into the band's rows; a block cut by the area's edge below.
        const int64_t blocks = columns / area.block;
        rows::MixBlocks(out, -target.stride, rowsInBand, columnSums, static_cast<int32_t>(blocks), mix);
        done = blocks * area.block;
        MixStretch(area, columnSums + done * 3, columns - done, rowsInBand, wholeBlock, mixedRow);
      } else {
        MixStretch(area, columnSums, columns, rowsInBand, wholeBlock, mixedRow);
      }
      const size_t rest = static_cast<size_t>((columns - done) * 3);
      out += done * 3;
      for (int32_t r = 0; r < rowsInBand && rest > 0; ++r, out -= target.stride) std::memcpy(out, mixedRow, rest);
    }
  }
}

// Blocks of one pixel with a weight in 0..256: every pixel is its own average, so each row is
// a blend of the source row with a row of the colour.
void MosaicSinglePixels(Canvas& target, const Canvas& source, const MosaicArea& area, int32_t weight,
                        rows::Pixel colour) {
  constexpr int64_t ChunkPixels = 1024;
  uint8_t colourRow[ChunkPixels * 3];
  for (int64_t left = 0; left < area.width; left += ChunkPixels) {
    const int32_t pixels = static_cast<int32_t>(std::min(ChunkPixels, area.width - left));
    rows::Fill(colourRow, pixels, colour);
    for (int32_t y = 0; y < area.height; ++y) {
      rows::Blend(target.Row(y) + left * 3, colourRow, source.Row(y) + left * 3, pixels * 3, static_cast<uint32_t>(weight));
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
      const uint32_t count = static_cast<uint32_t>(rowsInBlock) * static_cast<uint32_t>(columns);
      uint8_t mixed[3];
      for (int k = 0; k < 3; ++k) mixed[k] = area.mixed[k][sum[k] / count];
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
  const int64_t colour[3] = {blue, green, red};
  MakeMixTable(area, weight, colour);
  if (block == 1 && weight >= 0 && weight <= 256) {
    MosaicSinglePixels(target, source, area, weight, {blue, green, red});
  } else if (block <= 256) {
    MosaicSmallBlocks(target, source, area, weight, {blue, green, red});
  } else {
    MosaicLargeBlocks(target, source, area);
  }
  return 1;
}

}  // namespace lume::gfx
