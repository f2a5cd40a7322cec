// The program's icon: a five-petalled flower. The window takes it drawn once at 32 x 32; the
// desktop's icon files are drawn from the same shape at their own sizes.
#include <cmath>

#include "res/resources.h"

namespace lume::res {

void DrawIcon(int size, uint32_t* pixels) {
  const double centre = (size - 1) / 2.0;
  // The shape is laid out on the 32-pixel grid; other sizes measure their pixels in its units.
  const double unit = static_cast<double>(IconSize) / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double dx = (x - centre) * unit;
      double dy = (y - centre) * unit;
      double radius = std::sqrt(dx * dx + dy * dy);
      double angle = std::atan2(dy, dx);
      double petal = 9.0 + 6.0 * std::fabs(std::cos(2.5 * angle));
      uint32_t colour = 0;
      if (radius < 3.5) {
        colour = 0xFFF4D03Fu;  // the flower's heart
      } else if (radius < petal) {
        uint32_t shade = static_cast<uint32_t>(150 + 90 * (radius / petal));
        colour = 0xFF000000u | (shade << 16) | (0x60u << 8) | 0xC8u;
      }
      pixels[y * size + x] = colour;
    }
  }
}

const uint32_t* WindowIcon() {
  static uint32_t pixels[IconSize * IconSize];
  static bool drawn = false;
  if (drawn) return pixels;
  DrawIcon(IconSize, pixels);
  drawn = true;
  return pixels;
}

}  // namespace lume::res
