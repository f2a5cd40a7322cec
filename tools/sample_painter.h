// The brush of the sample game's interface sheets: solid fills, rounded gradient panels,
// lozenges and a 5 x 7 pixel font on a 24-bit picture, plus the colours the sheets share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/picture_decode.h"

namespace lume::tools {

struct Colour {
  int r = 0;
  int g = 0;
  int b = 0;
};

inline Colour Mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {static_cast<int>(std::lround(a.r + (b.r - a.r) * t)), static_cast<int>(std::lround(a.g + (b.g - a.g) * t)),
          static_cast<int>(std::lround(a.b + (b.b - a.b) * t))};
}

// Pure green: the sheets' transparent colour.
inline constexpr Colour Key{0, 255, 0};
// The pale lilac border of panels and buttons.
inline constexpr Colour Frame{226, 214, 236};
// The window tint's marker colour: where a sheet has it, the game darkens what lies underneath
// instead of drawing the sheet (the message window, the plates, the keyword panel).
inline constexpr Colour Marker{0, 127, 0};

class Painter {
 public:
  Painter(int32_t width, int32_t height) { picture_.Allocate(width, height); }
  platform::Picture24& Picture() { return picture_; }

  Colour Get(int32_t x, int32_t y) const {
    const uint8_t* p = picture_.Row(y) + x * 3;
    return {p[2], p[1], p[0]};
  }
  // Pixels outside the picture are ignored, so shapes may overhang its edges.
  void Put(int32_t x, int32_t y, Colour c);
  void Blend(int32_t x, int32_t y, Colour c, double amount);
  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, Colour c);
  // A rectangle with rounded corners, a border and a vertical gradient inside.
  void Panel(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, Colour border, Colour top, Colour bottom);
  // A diamond: the pixels within `radius` steps (across plus down) of the centre.
  void Lozenge(int32_t cx, int32_t cy, int32_t radius, Colour c);
  // Digits, capitals and "<", ">" in the 5 x 7 font, each pixel a square of `scale`.
  void Text(int32_t x, int32_t y, const std::string& text, int scale, Colour c);

 private:
  platform::Picture24 picture_;
};

}  // namespace lume::tools
