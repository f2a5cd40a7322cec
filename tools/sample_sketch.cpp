/*
 * Implements the brush: colour helpers, shape constructors that pair a predicate with its bounding
 * box, and a Sketch whose fills visit only that box, clamped to the picture. Pixels are stored as
 * blue, green, red bytes; every write goes through Put, which rounds, clamps and drops pixels off
 * the picture.
 */
#include "tools/sample_sketch.h"

#include <algorithm>
#include <cmath>

namespace lume::tools {
namespace {

// Rounds to the nearest integer and clamps, so 300.4 becomes 255 and -3 becomes 0.
uint8_t Byte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// The first pixel whose centre may lie at or after `low`, and the pixel after the last one whose
// centre may lie at or before `high`, within 0..size.
int32_t FirstPixel(double low, int32_t size) {
  // Widens the box by a pixel on each side so edge pixels are never skipped; an unbounded region's
  // infinite edges clamp to 0 and size. For example, low 10.3 gives floor 10 minus 1, which is
  // pixel 9.
  return static_cast<int32_t>(std::clamp(std::floor(low) - 1, 0.0, static_cast<double>(size)));
}
int32_t EndPixel(double high, int32_t size) {
  return static_cast<int32_t>(std::clamp(std::ceil(high) + 1, 0.0, static_cast<double>(size)));
}

}  // namespace

Rgb Lerp(Rgb a, Rgb b, double t) {
  // A t outside 0..1 is clamped, so Lerp never overshoots either colour.
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scaled(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }

Region Ellipse(double cx, double cy, double rx, double ry) {
  return Region([=](double x, double y) {
    double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1.0;
  }, cx - std::abs(rx), cy - std::abs(ry), cx + std::abs(rx), cy + std::abs(ry));
}

Region Trapezoid(double cx, double top, double bottom, double topHalf, double bottomHalf) {
  const double widest = std::max(std::abs(topHalf), std::abs(bottomHalf));
  return Region([=](double x, double y) {
    if (y < top || y > bottom) return false;
    // The half-width runs linearly down the rows: topHalf 10 and bottomHalf 30 give 20 halfway
    // down.
    double half = topHalf + (bottomHalf - topHalf) * (y - top) / (bottom - top);
    return std::abs(x - cx) <= half;
  }, cx - widest, top, cx + widest, bottom);
}

Region Box(double left, double top, double right, double bottom) {
  return Region([=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; }, left, top,
                right, bottom);
}

Rgb Sketch::Get(int32_t x, int32_t y) const {
  // Unlike Put, x and y must lie inside the picture.
  const uint8_t* p = picture_.Row(y) + x * 3;
  return {static_cast<double>(p[2]), static_cast<double>(p[1]), static_cast<double>(p[0])};
}

void Sketch::Put(int32_t x, int32_t y, Rgb c) {
  if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return;
  uint8_t* p = picture_.Row(y) + x * 3;
  p[0] = Byte(c.b);
  p[1] = Byte(c.g);
  p[2] = Byte(c.r);
}

void Sketch::Blend(int32_t x, int32_t y, Rgb c, double amount) {
  if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return;
  // An amount of 0 keeps the pixel and 1 replaces it.
  Put(x, y, Lerp(Get(x, y), c, amount));
}

void Sketch::Paint(const std::function<Rgb(int32_t, int32_t)>& colour) {
  for (int32_t y = 0; y < Height(); ++y)
    for (int32_t x = 0; x < Width(); ++x) Put(x, y, colour(x, y));
}

void Sketch::Fill(const Region& region, const std::function<Rgb(int32_t, int32_t)>& shade) {
  const int32_t x0 = FirstPixel(region.left, Width()), x1 = EndPixel(region.right, Width());
  const int32_t y0 = FirstPixel(region.top, Height()), y1 = EndPixel(region.bottom, Height());
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x)
      if (region(x + 0.5, y + 0.5)) Put(x, y, shade(x, y));
}

void Sketch::Fill(const Region& region, Rgb colour) {
  Fill(region, [colour](int32_t, int32_t) { return colour; });
}

void Sketch::Outlined(const Region& region, Rgb outline, double width,
                      const std::function<Rgb(int32_t, int32_t)>& shade) {
  // Pixels within `width` of the region, tested at the centre and eight offsets, form the outline.
  const Region ring([&](double x, double y) {
    for (double dx : {-width, 0.0, width})
      for (double dy : {-width, 0.0, width})
        if (region(x + dx, y + dy)) return true;
    return false;
  }, region.left - width, region.top - width, region.right + width, region.bottom + width);
  Fill(ring, outline);
  // The region is filled last, over the ring, so only the surrounding band keeps the outline
  // colour.
  Fill(region, shade);
}

void Sketch::Copy(const Sketch& from, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) {
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) Put(dx + x, dy + y, from.Get(sx + x, sy + y));
}

}  // namespace lume::tools
