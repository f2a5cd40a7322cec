// Fill and CrossFade: rectangles drawn without clipping by the callers' promise; any part
// outside a canvas is left out (see guards.h).
#include <algorithm>

#include "gfx/blit.h"
#include "gfx/guards.h"
#include "gfx/pixel_rows.h"

namespace lume::gfx {

int Fill(Canvas& target, uint8_t blue, uint8_t green, uint8_t red, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (!target.HoldsPicture()) return 0;
  int64_t left = x, top = y, width = w, height = h;
  if (width == 0 || height == 0) {
    width = target.Width();
    height = target.Height();
  }
  if (!ClipRectangle(left, top, width, height, target.Width(), target.Height())) return 0;
  const rows::Pixel colour{blue, green, red};
  uint8_t* row = target.Row(static_cast<int32_t>(top)) + left * 3;
  for (int64_t i = 0; i < height; ++i, row -= target.stride) rows::Fill(row, static_cast<int32_t>(width), colour);
  return 1;
}

int CrossFade(Canvas& target, const Canvas& a, const Canvas& b, int32_t alpha, int32_t x, int32_t y, int32_t w,
              int32_t h) {
  if (!target.HoldsPicture() || !a.HoldsPicture() || !b.HoldsPicture()) return 0;
  int64_t left = x, top = y, width = w, height = h;
  if (width == 0 || height == 0) {
    width = target.Width();
    height = target.Height();
  }
  int64_t commonWidth = std::min({target.Width(), a.Width(), b.Width()});
  int64_t commonHeight = std::min({target.Height(), a.Height(), b.Height()});
  if (!ClipRectangle(left, top, width, height, commonWidth, commonHeight)) return 0;
  const int32_t top32 = static_cast<int32_t>(top);
  const size_t offset = static_cast<size_t>(left) * 3;
  uint8_t* out = target.Row(top32) + offset;
  const uint8_t* from = a.Row(top32) + offset;
  const uint8_t* to = b.Row(top32) + offset;
  const int32_t bytes = static_cast<int32_t>(width * 3);
  for (int64_t i = 0; i < height; ++i, out -= target.stride, from -= a.stride, to -= b.stride) {
    if (alpha >= 0 && alpha <= 256) {
      rows::ComposeUniform(out, from, to, static_cast<int32_t>(width), static_cast<uint32_t>(alpha));
    } else {
      // Alpha is not clamped: outside 0..256 the formula runs as it stands, in integers, and
      // the low byte of the result is stored.
      for (int32_t k = 0; k < bytes; ++k) {
        int64_t value = (to[k] * static_cast<int64_t>(alpha) + from[k] * (256 - static_cast<int64_t>(alpha))) / 256;
        out[k] = static_cast<uint8_t>(value);
      }
    }
  }
  return 1;
}

}  // namespace lume::gfx
