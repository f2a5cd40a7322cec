/*
 * Paints the shared front-end pictures through a Painter. DuskScenery lays down the sky gradient,
 * the seeded stars, the moon with its halo and two hill ranges in that order, each layer over the
 * ones before. DuskCaption draws a notched ribbon and only queues its text as a FontLabel, to be
 * drawn later. DuskPanel asks Depth for each pixel's distance inside a rounded rectangle, giving a
 * two-pixel border and a darkened inside.
 */
#include "tools/sample_dusk.h"

#include <algorithm>
#include <cmath>

namespace lume::tools {
namespace {

// Two sines summed; the second has 0.4 of the amplitude and a shorter period, which breaks up the
// regular wave.
double HillHeight(double x, double base, double a, double phase) {
  return base + a * std::sin(x / 89.0 + phase) + 0.4 * a * std::sin(x / 37.0 + phase * 1.7);
}

}  // namespace

// Mixes the bits with shifts and multiplies; the same input always gives the same output, so a
// seed fixes a sky.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352D;
  x ^= x >> 15;
  x *= 0x846CA68B;
  return x ^ (x >> 16);
}

int32_t Depth(int32_t i, int32_t j, int32_t w, int32_t h, int32_t radius) {
  if (i < 0 || j < 0 || i >= w || j >= h) return -1;
  // Clamping into the rectangle shrunk by `radius` finds the nearest corner-circle centre. For 100
  // x 100 with radius 10, (0, 0) lies 14.1 from (10, 10), which is more than the radius, so -1.
  const int32_t cx = std::clamp(i, radius, w - 1 - radius);
  const int32_t cy = std::clamp(j, radius, h - 1 - radius);
  const double d = std::hypot(i - cx, j - cy);
  if (d > radius) return -1;
  const int32_t straight = std::min({i, j, w - 1 - i, h - 1 - j});
  // Away from the corners d is 0, so depth never exceeds `radius`. The centre of a 100 x 100
  // rectangle gets 10, not 50.
  return std::min(straight, static_cast<int32_t>(radius - d));
}

void DuskScenery(Painter& p, uint32_t placeSeed, uint32_t brightnessSeed, Rect starless) {
  const Colour zenith{18, 20, 58};
  const Colour middle{80, 54, 112};
  const Colour low{214, 138, 140};
  for (int32_t y = 0; y < 600; ++y) {
    const double t = y / 600.0;
    // Two gradient legs meet at t 0.55, which is row 330, where the colour is exactly `middle`.
    p.Fill(0, y, 800, 1, t < 0.55 ? Mix(zenith, middle, t / 0.55) : Mix(middle, low, (t - 0.55) / 0.45));
  }
  for (uint32_t i = 0; i < 90; ++i) {
    // Even and odd hash inputs feed x and y. Stars stay in the top 220 rows.
    const int32_t x = static_cast<int32_t>(Hash(i * 2 + placeSeed) % 800);
    const int32_t y = static_cast<int32_t>(Hash(i * 2 + placeSeed + 1) % 220);
    if (starless.Contains(x, y)) continue;
    // Alpha fades with height: a star at row 0 can reach 0.84, one at row 219 only about 0.34.
    p.Blend(x, y, {255, 250, 235}, 0.25 + 0.6 * (Hash(i + brightnessSeed) % 100) / 100.0 * (1.0 - y / 260.0));
  }
  const double moonX = 744, moonY = 24, moonR = 12;
  for (int32_t y = 0; y < 120; ++y) {
    for (int32_t x = 620; x < 800; ++x) {
      const double d = std::hypot(x - moonX, y - moonY);
      if (d < moonR) {
        // Shading is measured from a point 4 left and 3 up of the centre, so the disc is brighter
        // towards its upper left.
        p.Put(x, y, Mix({208, 198, 178}, {255, 248, 225}, 1.0 - std::hypot(x - moonX + 4, y - moonY + 3) / (2 * moonR)));
      } else {
        // The halo starts at 0.45 at the rim and falls by a factor of e every 20 pixels. It only
        // exists inside the 180 x 120 loop area.
        p.Blend(x, y, {255, 230, 200}, 0.45 * std::exp(-(d - moonR) / 20.0));
      }
    }
  }
  struct Range {
    double base, a, phase;
    Colour colour;
  };
  // The near, darker range is drawn second, so it covers the far one below its own ridge.
  for (const Range& range : {Range{488, 20, 0.9, {98, 70, 120}}, Range{534, 14, 3.1, {34, 26, 56}}}) {
    for (int32_t x = 0; x < 800; ++x) {
      const int32_t top = static_cast<int32_t>(HillHeight(x, range.base, range.a, range.phase));
      for (int32_t y = std::max(0, top); y < 600; ++y) {
        p.Put(x, y, Mix(range.colour, {18, 14, 36}, (y - top) / 120.0));
      }
    }
  }
}

void DuskCaption(Painter& p, const char* caption, std::vector<FontLabel>& labels, int32_t top) {
  const int32_t left = 20, width = 150, height = 34;
  const double middleRow = (height - 1) / 2.0;
  for (int32_t j = 0; j < height; ++j) {
    // Swallowtail cut: 10 pixels deep at the middle row (16.5), tapering to 0 at the top and
    // bottom rows.
    const double notch = 10.0 * (1.0 - std::abs(j - middleRow) / middleRow);
    for (int32_t i = 0; i < width; ++i) {
      // Distance to the nearer side, with the right side pulled in by the notch; a negative value
      // is outside the ribbon.
      const double inside = std::min<double>(i, width - 1 - i - notch);
      if (inside < 0) continue;
      const bool edge = inside < 2 || j < 2 || j >= height - 2;
      p.Put(left + i, top + j, edge ? Frame : Mix({70, 46, 110}, {36, 24, 64}, j / (height - 1.0)));
    }
  }
  // The label is 10 narrower than the ribbon, which keeps the text clear of the notch.
  labels.push_back({left, top, width - 10, height, caption, {255, 236, 160}, DuskShadow});
  p.Fill(left + width + 6, top + height / 2, 520, 1, Frame);
  p.Lozenge(left + width + 530, top + height / 2, 3, Frame);
}

void DuskPanel(Painter& p, Rect area, double darkness) {
  for (int32_t j = 0; j < area.h; ++j) {
    for (int32_t i = 0; i < area.w; ++i) {
      // A radius of 10 rounds the corners. Depth below 2 is the border, 2 to 3 a fixed 0.8 shade,
      // and deeper pixels take `darkness`.
      const int32_t depth = Depth(i, j, area.w, area.h, 10);
      if (depth < 0) continue;
      if (depth < 2) {
        p.Put(area.x + i, area.y + j, Frame);
      } else {
        p.Blend(area.x + i, area.y + j, {22, 16, 46}, depth < 4 ? 0.8 : darkness);
      }
    }
  }
}

}  // namespace lume::tools
