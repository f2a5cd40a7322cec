// The brush of the sample game's scene pictures: colours as real numbers, regions as predicates
// over the plane, and a 24-bit picture that fills regions with colours or shades.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/picture_decode.h"

namespace lume::tools {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb Lerp(Rgb a, Rgb b, double t);
Rgb Scaled(Rgb c, double f);

// The points of the plane inside the region (pixels are sampled at their centres), and a box
// that holds them all, so that filling a small shape does not visit the whole picture. A region
// made from a bare predicate may lie anywhere.
struct Region {
  template <typename Inside>
    requires std::is_invocable_r_v<bool, const Inside&, double, double>
  Region(Inside predicate) : inside(std::move(predicate)) {}  // NOLINT(google-explicit-constructor)
  Region(std::function<bool(double, double)> predicate, double l, double t, double r, double b)
      : inside(std::move(predicate)), left(l), top(t), right(r), bottom(b) {}

  bool operator()(double x, double y) const { return inside(x, y); }

  std::function<bool(double, double)> inside;
  double left = -HUGE_VAL, top = -HUGE_VAL, right = HUGE_VAL, bottom = HUGE_VAL;
};

Region Ellipse(double cx, double cy, double rx, double ry);
// Rows top..bottom, centred on cx, half as wide as topHalf at the top and bottomHalf at the bottom.
Region Trapezoid(double cx, double top, double bottom, double topHalf, double bottomHalf);
Region Box(double left, double top, double right, double bottom);

class Sketch {
 public:
  Sketch(int32_t width, int32_t height) { picture_.Allocate(width, height); }
  platform::Picture24& Picture() { return picture_; }
  int32_t Width() const { return picture_.width; }
  int32_t Height() const { return picture_.height; }

  Rgb Get(int32_t x, int32_t y) const;
  // Pixels outside the picture are ignored, so shapes may overhang its edges.
  void Put(int32_t x, int32_t y, Rgb c);
  void Blend(int32_t x, int32_t y, Rgb c, double amount);
  // Every pixel: colour(x, y).
  void Paint(const std::function<Rgb(int32_t, int32_t)>& colour);
  // The pixels of the region get shade(x, y).
  void Fill(const Region& region, const std::function<Rgb(int32_t, int32_t)>& shade);
  void Fill(const Region& region, Rgb colour);
  // The region with a hard outline of `width` pixels around it: the characters stand on the
  // key colour, so their edges are never blended with it.
  void Outlined(const Region& region, Rgb outline, double width, const std::function<Rgb(int32_t, int32_t)>& shade);
  // The w x h pixels at (sx, sy) of `from`, at (dx, dy) of this picture.
  void Copy(const Sketch& from, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy);

 private:
  platform::Picture24 picture_;
};

}  // namespace lume::tools
