// The window icon: a five-petalled flower drawn once into a 32 x 32 picture.
#include <cmath>

#include "res/resources.h"

namespace lume::res {

const uint32_t* WindowIcon() {
  static uint32_t pixels[IconSize * IconSize];
  static bool drawn = false;
  if (drawn) return pixels;
  const double centre = (IconSize - 1) / 2.0;
  for (int y = 0; y < IconSize; ++y) {
    for (int x = 0; x < IconSize; ++x) {
      double dx = x - centre;
      double dy = y - centre;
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
      pixels[y * IconSize + x] = colour;
    }
  }
  drawn = true;
  return pixels;
}

}  // namespace lume::res
