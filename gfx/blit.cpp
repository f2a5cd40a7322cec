/*
 * Each copy first clips its rectangle into a `CopyArea` through `ClipCopy`, then `ForEachRow`
 * walks the source and destination rows with a per-row kernel that the caller picks: plain, keyed,
 * keyed with tint, or keyed with alpha blending. `Key` reorders the red, green, blue arguments
 * into the pixels' memory order. `BlitKeyedTinted` reads the global `WindowTint` on every call.
 */
#include "gfx/blit.h"

#include "gfx/guards.h"
#include "gfx/pixel_rows.h"

namespace lume::gfx {

namespace {

// The source corner (sx, sy), the size, and the destination corner (dx, dy); all lie within both
// canvases once `ClipCopy` returns true.
struct CopyArea {
  int32_t sx = 0, sy = 0, w = 0, h = 0, dx = 0, dy = 0;
};

// The clipping of the four copies, step by step in this order (the order decides the result
// when more than one edge is crossed). False when nothing is left to copy.
bool ClipCopy(const Canvas& source, const Canvas& destination, int32_t sx, int32_t sy, int32_t w, int32_t h,
              int32_t dx, int32_t dy, CopyArea& area) {
  if (!source.HoldsPicture() || !destination.HoldsPicture()) return false;
  // Widened to 64 bits so that sums such as toX + width cannot overflow 32 bits.
  int64_t x = sx, y = sy, width = w, height = h, toX = dx, toY = dy;
  // Only the size falls back to the whole source; the source corner stays, and the source-edge
  // clip below trims the excess.
  if (width == 0 || height == 0) {
    width = source.Width();
    height = source.Height();
  }
  // For example, a destination 800 wide with dx 700 and w 200 leaves width 100.
  if (toX + width > destination.Width()) width = destination.Width() - toX;
  if (toY + height > destination.Height()) height = destination.Height() - toY;
  // For example, dx -30 moves the source start 30 pixels right and takes 30 off the width.
  if (toX < 0) {
    x -= toX;
    width += toX;
    toX = 0;
  }
  if (toY < 0) {
    y -= toY;
    height += toY;
    toY = 0;
  }
  ClipNegativeSource(x, width, toX);
  ClipNegativeSource(y, height, toY);
  if (x + width > source.Width()) width = source.Width() - x;
  if (y + height > source.Height()) height = source.Height() - y;
  // Zero or negative here when, for example, the destination corner lies past its canvas's right
  // edge.
  if (width <= 0 || height <= 0) return false;
  area = {static_cast<int32_t>(x),    static_cast<int32_t>(y),   static_cast<int32_t>(width),
          static_cast<int32_t>(height), static_cast<int32_t>(toX), static_cast<int32_t>(toY)};
  return true;
}

// Runs `row(dst, src, pixels)` over the clipped rows, from the top down.
template <typename RowKernel>
void ForEachRow(const Canvas& source, Canvas& destination, const CopyArea& area, RowKernel row) {
  const uint8_t* src = source.Row(area.sy) + static_cast<size_t>(area.sx) * 3;
  uint8_t* dst = destination.Row(area.dy) + static_cast<size_t>(area.dx) * 3;
  // Rows are stored bottom-up, so the next screen line down lies one stride lower in memory and
  // both pointers step back by their own stride.
  for (int32_t i = 0; i < area.h; ++i, src -= source.stride, dst -= destination.stride) row(dst, src, area.w);
}

// Memory order, so kernels compare the key directly against the pixel bytes.
rows::Pixel Key(uint8_t red, uint8_t green, uint8_t blue) { return {blue, green, red}; }

}  // namespace

int Blit(const Canvas& source, Canvas& destination, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx,
         int32_t dy) {
  CopyArea area;
  if (!ClipCopy(source, destination, sx, sy, w, h, dx, dy, area)) return 0;
  ForEachRow(source, destination, area, [](uint8_t* dst, const uint8_t* src, int32_t pixels) {
    rows::Copy(dst, src, pixels);
  });
  return 1;
}

int BlitKeyed(const Canvas& source, Canvas& destination, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx,
              int32_t dy, uint8_t keyRed, uint8_t keyGreen, uint8_t keyBlue) {
  CopyArea area;
  if (!ClipCopy(source, destination, sx, sy, w, h, dx, dy, area)) return 0;
  const rows::Pixel key = Key(keyRed, keyGreen, keyBlue);
  ForEachRow(source, destination, area, [key](uint8_t* dst, const uint8_t* src, int32_t pixels) {
    rows::CopyKeyed(dst, src, pixels, key);
  });
  return 1;
}

int BlitKeyedTinted(const Canvas& source, Canvas& destination, int32_t sx, int32_t sy, int32_t w, int32_t h,
                    int32_t dx, int32_t dy, uint8_t keyRed, uint8_t keyGreen, uint8_t keyBlue) {
  CopyArea area;
  if (!ClipCopy(source, destination, sx, sy, w, h, dx, dy, area)) return 0;
  const rows::Pixel key = Key(keyRed, keyGreen, keyBlue);
  rows::Tint tint;
  // Converted into memory order like the key.
  tint.marker = Key(WindowTint.markerRed, WindowTint.markerGreen, WindowTint.markerBlue);
  tint.colour = Key(WindowTint.tintRed, WindowTint.tintGreen, WindowTint.tintBlue);
  tint.alpha = WindowTint.alpha;
  ForEachRow(source, destination, area, [key, &tint](uint8_t* dst, const uint8_t* src, int32_t pixels) {
    rows::CopyKeyedTinted(dst, src, pixels, key, tint);
  });
  return 1;
}

int BlitAlphaKeyed(const Canvas& source, Canvas& destination, int32_t alpha, int32_t sx, int32_t sy, int32_t w,
                   int32_t h, int32_t dx, int32_t dy, uint8_t keyRed, uint8_t keyGreen, uint8_t keyBlue) {
  CopyArea area;
  if (!ClipCopy(source, destination, sx, sy, w, h, dx, dy, area)) return 0;
  // Checked after clipping, so alpha 0 still returns 0 when the clipped rectangle is not empty.
  if (alpha == 0) return 0;
  const rows::Pixel key = Key(keyRed, keyGreen, keyBlue);
  // A full weight needs no arithmetic: a plain keyed copy gives the same bytes.
  if (alpha == 256) {
    ForEachRow(source, destination, area, [key](uint8_t* dst, const uint8_t* src, int32_t pixels) {
      rows::CopyKeyed(dst, src, pixels, key);
    });
  } else if (alpha > 0 && alpha < 256) {
    const uint32_t weight = static_cast<uint32_t>(alpha);
    ForEachRow(source, destination, area, [key, weight](uint8_t* dst, const uint8_t* src, int32_t pixels) {
      rows::BlendKeyed(dst, src, pixels, key, weight);
    });
  } else {
    // Alpha is not clamped: outside 0..256 the formula runs as it stands, in integers, and the
    // low byte of the result is stored.
    const int64_t take = alpha, keep = 256 - static_cast<int64_t>(alpha);
    // For example, alpha 300 with destination 200 and source 100 gives keep -44 and (200 * -44 +
    // 100 * 300) / 256 = 82.
    ForEachRow(source, destination, area, [key, take, keep](uint8_t* dst, const uint8_t* src, int32_t pixels) {
      for (int32_t i = 0; i < pixels; ++i, dst += 3, src += 3) {
        if (src[0] == key.blue && src[1] == key.green && src[2] == key.red) continue;
        // Read before any destination byte is written, so a copy onto the same pixel blends from
        // the source bytes as they were.
        uint8_t s[3] = {src[0], src[1], src[2]};
        for (int k = 0; k < 3; ++k) dst[k] = static_cast<uint8_t>((dst[k] * keep + s[k] * take) / 256);
      }
    });
  }
  return 1;
}

}  // namespace lume::gfx
