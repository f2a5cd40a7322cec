// `StretchTo`: a scaled copy by area averaging. Along each axis, destination pixel i of a
// rectangle n wide covers the source interval [i * sn / dn, (i + 1) * sn / dn); measured in
// units of 1 / dn source pixels, its overlap with each source pixel is a whole number, so the
// weights are exact integers and the result is the same on every machine.
//
// A negative width or height is a rectangle that extends left of (or above) its corner, as the
// platform's scaled copy takes it: (x, w) with w < 0 covers x + w .. x - 1. When the source and
// the destination extents of an axis differ in sign, the picture is mirrored along that axis.
#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/canvas.h"

namespace lume::gfx {
namespace {

// Rectangles larger than this on any side are refused, which keeps every weighted sum of a
// pixel within 64 bits.
constexpr int64_t MaxStretchSide = 65536;

struct Tap {
  int32_t source;
  uint32_t weight;
};

// For each destination position inside both the rectangle and the canvas: its source taps.
struct Axis {
  int32_t first = 0;               // first destination position
  std::vector<size_t> start;       // taps of position first + j: taps[start[j] .. start[j + 1])
  std::vector<Tap> taps;
};

Axis MakeAxis(int64_t s0, int64_t sn, int64_t d0, int64_t dn, int64_t sourceSize, int64_t destinationSize) {
  Axis axis;
  bool mirrored = (sn < 0) != (dn < 0);
  if (sn < 0) {
    s0 += sn;
    sn = -sn;
  }
  if (dn < 0) {
    d0 += dn;
    dn = -dn;
  }
  int64_t first = std::max<int64_t>(d0, 0);
  int64_t end = std::min<int64_t>(d0 + dn, destinationSize);
  axis.first = static_cast<int32_t>(first);
  for (int64_t d = first; d < end; ++d) {
    axis.start.push_back(axis.taps.size());
    int64_t i = mirrored ? d0 + dn - 1 - d : d - d0;
    int64_t low = i * sn;
    int64_t high = (i + 1) * sn;
    int64_t kFirst = std::max<int64_t>(low / dn, -s0);
    int64_t kLast = std::min<int64_t>((high - 1) / dn, sourceSize - 1 - s0);
    for (int64_t k = kFirst; k <= kLast; ++k) {
      int64_t overlap = std::min(high, (k + 1) * dn) - std::max(low, k * dn);
      axis.taps.push_back({static_cast<int32_t>(s0 + k), static_cast<uint32_t>(overlap)});
    }
  }
  axis.start.push_back(axis.taps.size());
  return axis;
}

}  // namespace

int Canvas::StretchTo(Canvas& destination, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy,
                      int32_t dw, int32_t dh) const {
  if (!HoldsPicture() || !destination.HoldsPicture()) return 0;
  if (sw == 0 || sh == 0) {
    sx = 0;
    sy = 0;
    sw = Width();
    sh = Height();
  }
  auto fits = [](int32_t side) { return side != 0 && side >= -MaxStretchSide && side <= MaxStretchSide; };
  if (!fits(sw) || !fits(sh) || !fits(dw) || !fits(dh)) return 0;
  Axis columns = MakeAxis(sx, sw, dx, dw, Width(), destination.Width());
  Axis rows = MakeAxis(sy, sh, dy, dh, Height(), destination.Height());

  // A copy onto itself reads from a snapshot, so no pixel is read after it was written.
  const Canvas* source = this;
  Canvas copy;
  if (&destination == this) {
    copy.Allocate(Width(), Height(), stride, header.sizeImage);
    if (!copy.HoldsPicture()) return 0;
    std::memcpy(copy.Bits(), bits_, static_cast<size_t>(stride) * static_cast<size_t>(Height()));
    source = &copy;
  }

  for (size_t j = 0; j + 1 < rows.start.size(); ++j) {
    uint8_t* target = destination.Row(rows.first + static_cast<int32_t>(j));
    for (size_t i = 0; i + 1 < columns.start.size(); ++i) {
      uint64_t sum[3] = {0, 0, 0};
      uint64_t total = 0;
      for (size_t r = rows.start[j]; r < rows.start[j + 1]; ++r) {
        const Tap& row = rows.taps[r];
        const uint8_t* line = source->Row(row.source);
        for (size_t c = columns.start[i]; c < columns.start[i + 1]; ++c) {
          const Tap& column = columns.taps[c];
          uint64_t weight = static_cast<uint64_t>(row.weight) * column.weight;
          const uint8_t* pixel = line + static_cast<size_t>(column.source) * 3;
          sum[0] += pixel[0] * weight;
          sum[1] += pixel[1] * weight;
          sum[2] += pixel[2] * weight;
          total += weight;
        }
      }
      if (total == 0) continue;
      uint8_t* out = target + static_cast<size_t>(columns.first + static_cast<int32_t>(i)) * 3;
      for (int channel = 0; channel < 3; ++channel) out[channel] = static_cast<uint8_t>((sum[channel] + total / 2) / total);
    }
  }
  return 1;
}

}  // namespace lume::gfx
