// Argument guards of the drawing primitives (local to gfx/). Each guards against an argument the
// callers are meant never to pass but that would otherwise read or write outside a canvas or a
// table, divide by zero or never end; within the arguments the callers pass, none changes a
// single byte of the result.
#pragma once

#include <algorithm>
#include <cstdint>

namespace lume::gfx {

// Negative source coordinates of a copy would read before the source row (or picture). They are
// clipped like negative destination coordinates: the part left of (or above) the source is
// dropped and the destination moves along with it. Applied after the destination clipping and
// before the source's right and bottom edges.
inline void ClipNegativeSource(int64_t& sourceStart, int64_t& length, int64_t& destinationStart) {
  if (sourceStart >= 0) return;
  destinationStart -= sourceStart;
  length += sourceStart;
  sourceStart = 0;
}

// Fill, CrossFade and MosaicTint draw no part of their rectangle that lies outside a canvas
// (the rectangle is meant to lie inside): returns false when nothing is left.
inline bool ClipRectangle(int64_t& x, int64_t& y, int64_t& w, int64_t& h, int64_t width, int64_t height) {
  if (x < 0) {
    w += x;
    x = 0;
  }
  if (y < 0) {
    h += y;
    y = 0;
  }
  w = std::min(w, width - x);
  h = std::min(h, height - y);
  return w > 0 && h > 0;
}

// A mosaic block below one pixel would never advance.
inline bool UsableMosaicBlock(int32_t block) { return block >= 1; }

// Blinds bands: below one row or column the band arithmetic divides by zero, and above 1180 the
// start's 2n + 40 table entries would run past the 2400-entry weight table.
inline int32_t UsableBandSize(int32_t n) { return std::clamp(n, 1, 1180); }

// Progress only grows: it stops at the largest 32-bit value instead of overflowing, so a
// finished wipe goes on showing B however long it is stepped.
inline int32_t SaturatingAdvance(int32_t progress, int32_t speed) {
  int64_t next = static_cast<int64_t>(progress) + speed;
  return static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX));
}

// |a| of a start argument, with the one value whose negation does not fit kept at the largest.
inline int32_t SaturatingAbs(int32_t a) { return a == INT32_MIN ? INT32_MAX : (a < 0 ? -a : a); }

}  // namespace lume::gfx
