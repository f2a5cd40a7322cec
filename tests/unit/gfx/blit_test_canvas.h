// Small helpers for the drawing tests: canvases with known content and pixel access by screen
// coordinates (blue, green, red).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <random>

#include "gfx/canvas.h"

namespace lume::testing {

using Bgr = std::array<uint8_t, 3>;

inline Bgr PixelAt(const gfx::Canvas& canvas, int x, int y) {
  const uint8_t* p = canvas.Row(y) + x * 3;
  return {p[0], p[1], p[2]};
}

inline void SetPixel(gfx::Canvas& canvas, int x, int y, Bgr bgr) {
  uint8_t* p = canvas.Row(y) + x * 3;
  p[0] = bgr[0];
  p[1] = bgr[1];
  p[2] = bgr[2];
}

// A canvas of random bytes (padding included).
inline gfx::Canvas RandomCanvas(int width, int height, uint32_t seed) {
  gfx::Canvas canvas;
  canvas.Create(width, height);
  std::mt19937 random(seed);
  for (int32_t i = 0; i < canvas.stride * height; ++i) canvas.Bits()[i] = static_cast<uint8_t>(random());
  return canvas;
}

// A canvas of one colour.
inline gfx::Canvas SolidCanvas(int width, int height, Bgr bgr) {
  gfx::Canvas canvas;
  canvas.Create(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(canvas, x, y, bgr);
  return canvas;
}

inline gfx::Canvas CopyOf(const gfx::Canvas& canvas) {
  gfx::Canvas copy;
  copy.Create(canvas.Width(), canvas.Height());
  std::memcpy(copy.Bits(), canvas.Bits(), static_cast<size_t>(canvas.stride) * canvas.Height());
  return copy;
}

// Pixels equal (padding bytes are not compared).
inline bool SamePixels(const gfx::Canvas& a, const gfx::Canvas& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.Row(y), b.Row(y), static_cast<size_t>(a.Width()) * 3) != 0) return false;
  return true;
}

}  // namespace lume::testing
