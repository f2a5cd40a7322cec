#include "tools/sample_dusk.h"

#include <algorithm>
#include <cmath>

namespace lume::tools {
namespace {

uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352D;
  x ^= x >> 15;
  x *= 0x846CA68B;
  return x ^ (x >> 16);
}

double HillHeight(double x, double base, double a, double phase) {
  return base + a * std::sin(x / 89.0 + phase) + 0.4 * a * std::sin(x / 37.0 + phase * 1.7);
}

}  // namespace

int32_t RoundedDepth(int32_t i, int32_t j, int32_t w, int32_t h, int32_t radius) {
  if (i < 0 || j < 0 || i >= w || j >= h) return -1;
  const int32_t cx = std::clamp(i, radius, w - 1 - radius);
  const int32_t cy = std::clamp(j, radius, h - 1 - radius);
  const double d = std::hypot(i - cx, j - cy);
  if (d > radius) return -1;
  const int32_t straight = std::min({i, j, w - 1 - i, h - 1 - j});
  return std::min(straight, static_cast<int32_t>(radius - d));
}

void DuskScenery(Painter& p, uint32_t starSeed) {
  const Colour zenith{18, 20, 58};
  const Colour middle{80, 54, 112};
  const Colour low{214, 138, 140};
  for (int32_t y = 0; y < 600; ++y) {
    const double t = y / 600.0;
    p.Fill(0, y, 800, 1, t < 0.55 ? Mix(zenith, middle, t / 0.55) : Mix(middle, low, (t - 0.55) / 0.45));
  }
  for (uint32_t i = 0; i < 110; ++i) {
    const int32_t x = static_cast<int32_t>(Hash(starSeed + i * 2) % 800);
    const int32_t y = static_cast<int32_t>(Hash(starSeed + i * 2 + 1) % 260);
    p.Blend(x, y, {255, 250, 235}, 0.25 + 0.6 * (Hash(starSeed + i + 977) % 100) / 100.0 * (1.0 - y / 300.0));
  }
  // The moon low on the right, clear of the screens' switches and panels.
  const double moonX = 757, moonY = 218, moonR = 12;
  for (int32_t y = 0; y < 420; ++y) {
    for (int32_t x = 500; x < 800; ++x) {
      const double d = std::hypot(x - moonX, y - moonY);
      if (d < moonR) {
        const double lit = 1.0 - std::hypot(x - moonX + 4, y - moonY + 3) / (2 * moonR);
        p.Put(x, y, Mix({208, 198, 178}, {255, 248, 225}, lit));
      } else {
        p.Blend(x, y, {255, 230, 200}, 0.45 * std::exp(-(d - moonR) / 22.0));
      }
    }
  }
  struct Range {
    double base, a, phase;
    Colour colour;
  };
  for (const Range& range : {Range{492, 20, 2.1, {98, 70, 120}}, Range{540, 14, 0.4, {34, 26, 56}}}) {
    for (int32_t x = 0; x < 800; ++x) {
      const int32_t top = static_cast<int32_t>(HillHeight(x, range.base, range.a, range.phase));
      for (int32_t y = std::max(0, top); y < 600; ++y) p.Put(x, y, Mix(range.colour, {18, 14, 36}, (y - top) / 120.0));
    }
  }
}

void DuskPanel(Painter& p, int32_t x, int32_t y, int32_t w, int32_t h) {
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i) {
      const int32_t depth = RoundedDepth(i, j, w, h, 10);
      if (depth < 0) continue;
      if (depth < 2) {
        p.Put(x + i, y + j, Frame);
      } else {
        p.Blend(x + i, y + j, {22, 16, 46}, depth < 4 ? 0.8 : 0.64);
      }
    }
  }
}

}  // namespace lume::tools
