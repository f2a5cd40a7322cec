// The slot machine's pictures, in the dusk style of the front-end screens. The symbols
// (600 x 200) are four reel faces side by side, symbol s at (150 s, 0): 0 a star, 1 the moon
// (three moons are the prize), 2 the lighthouse, 3 a sailing boat, each on an ivory face with a
// rule at its top and foot where the faces meet on the turning reel. The sheet (950 x 600, green
// key) holds the machine (0, 0, 800 x 600) that the game keys over its picture: a cabinet around
// the three reel windows (150 x 200 at 145, 325 and 505 by 194) with a marquee, a lever and a
// pedestal, and a console at the foot right for the stop-all button; the reel frame (800, 0,
// 150 x 200): a rim and the shading of the curved reel around the key, the pay line marked at
// both sides; the round stop button normal, hovered and pressed (32 x 32 at 800, 832 and 864 by
// 200; its disabled picture is the pressed one); and the stop-all button's four states
// (150 x 50 at 800 by 232, 282, 332 and 382).
#include "tools/sample_slot_machine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/img_files.h"
#include "tools/sample_dusk.h"
#include "tools/sample_font_labels.h"
#include "tools/sample_painter.h"

namespace lume::tools {
namespace {

constexpr Colour Gold{255, 214, 150};
// The outline of the symbols' drawings.
constexpr Colour Ink{58, 40, 96};

struct Point {
  double x, y;
};

bool InPolygon(const std::vector<Point>& points, double x, double y) {
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Point& a = points[i];
    const Point& b = points[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool InDisc(double cx, double cy, double radius, int32_t x, int32_t y) {
  return std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius;
}

// A shape, given by whether a pixel lies inside it, over the box: filled with the colour `fill`
// gives for the pixel, with an outline `edge` pixels wide where the shape meets its outside.
template <typename Inside, typename FillOf>
void Shape(Painter& p, Rect box, Inside inside, FillOf fill, Colour outline, int32_t edge) {
  for (int32_t y = box.y; y < box.y + box.h; ++y) {
    for (int32_t x = box.x; x < box.x + box.w; ++x) {
      if (!inside(x, y)) continue;
      const bool rim = !inside(x - edge, y) || !inside(x + edge, y) || !inside(x, y - edge) || !inside(x, y + edge);
      p.Put(x, y, rim ? outline : fill(x, y));
    }
  }
}

auto Solid(Colour c) {
  return [c](int32_t, int32_t) { return c; };
}

// A fill running from `top` at row y0 to `bottom` at row y1.
auto Gradient(Colour top, Colour bottom, int32_t y0, int32_t y1) {
  return [=](int32_t, int32_t y) { return Mix(top, bottom, static_cast<double>(y - y0) / (y1 - y0)); };
}

// ---- The symbols ----

constexpr int32_t SymbolWidth = 150;
constexpr int32_t SymbolHeight = 200;

// An ivory face, darker towards its sides as the reel turns away, with rules top and foot.
void Face(Painter& p, int32_t left) {
  for (int32_t y = 0; y < SymbolHeight; ++y) {
    const Colour row = Mix({254, 248, 238}, {238, 226, 222}, y / (SymbolHeight - 1.0));
    for (int32_t x = 0; x < SymbolWidth; ++x) {
      const int32_t side = std::min(x, SymbolWidth - 1 - x);
      p.Put(left + x, y, side < 18 ? Mix(row, {196, 180, 204}, 0.4 * (1.0 - side / 18.0)) : row);
    }
  }
  p.Fill(left, 0, SymbolWidth, 2, {190, 172, 206});
  p.Fill(left, SymbolHeight - 2, SymbolWidth, 2, {190, 172, 206});
}

// Two lines of ripples across the foot of a face.
void Ripples(Painter& p, int32_t left) {
  for (int32_t x = 12; x < SymbolWidth - 12; ++x) {
    for (int32_t line = 0; line < 2; ++line) {
      const int32_t y = 178 + 10 * line + static_cast<int32_t>(std::lround(2.5 * std::sin((x + 9 * line) / 7.0)));
      p.Fill(left + x, y, 1, 2, {104, 146, 214});
    }
  }
}

void Star(Painter& p, int32_t left) {
  std::vector<Point> points;
  for (int k = 0; k < 10; ++k) {
    const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
    const double radius = k % 2 == 0 ? 60.0 : 25.0;
    points.push_back({left + 75 + radius * std::cos(angle), 104 + radius * std::sin(angle)});
  }
  Shape(
      p, {left, 30, SymbolWidth, 140}, [&](int32_t x, int32_t y) { return InPolygon(points, x + 0.5, y + 0.5); },
      Gradient({255, 232, 120}, {242, 160, 64}, 44, 156), {180, 100, 44}, 3);
  p.Lozenge(left + 30, 40, 4, {242, 178, 84});
  p.Lozenge(left + 122, 164, 3, {242, 178, 84});
}

void Moon(Painter& p, int32_t left) {
  const double cx = left + 70;
  Shape(
      p, {left, 40, SymbolWidth, 124},
      [&](int32_t x, int32_t y) { return InDisc(cx, 102, 56, x, y) && !InDisc(cx + 28, 84, 46, x, y); },
      Gradient({226, 220, 255}, {140, 124, 214}, 46, 158), {84, 60, 156}, 3);
  p.Lozenge(left + 112, 128, 4, {170, 156, 232});
  p.Lozenge(left + 126, 108, 2, {170, 156, 232});
}

void Lighthouse(Painter& p, int32_t left) {
  const double cx = left + 75;
  // The beams, from the lamp out to both sides.
  for (int32_t y = 20; y < 86; ++y) {
    for (int32_t x = left; x < left + SymbolWidth; ++x) {
      const double dx = std::abs(x + 0.5 - cx);
      if (dx > 14 && std::abs(y + 0.5 - 53) < dx * 0.36) p.Blend(x, y, {255, 236, 150}, 0.6);
    }
  }
  auto halfWidth = [](int32_t y) { return 14 + (y - 62) * 10.0 / 98; };
  Shape(
      p, {left, 62, SymbolWidth, 100},
      [&](int32_t x, int32_t y) { return y >= 62 && y < 160 && std::abs(x + 0.5 - cx) <= halfWidth(y); },
      [](int32_t, int32_t y) { return (y - 62) / 20 % 2 == 0 ? Colour{226, 76, 90} : Colour{250, 248, 244}; }, Ink,
      2);
  Shape(
      p, {left, 42, SymbolWidth, 22},
      [&](int32_t x, int32_t y) { return y >= 44 && y < 64 && std::abs(x + 0.5 - cx) <= 15; },
      Solid(Colour{255, 230, 120}), Ink, 2);
  const std::vector<Point> roof = {{cx, 22}, {cx - 20, 45}, {cx + 20, 45}};
  Shape(
      p, {left, 20, SymbolWidth, 28}, [&](int32_t x, int32_t y) { return InPolygon(roof, x + 0.5, y + 0.5); },
      Solid(Colour{204, 62, 80}), Ink, 2);
  Shape(
      p, {left, 152, SymbolWidth, 24},
      [&](int32_t x, int32_t y) { return std::hypot((x + 0.5 - cx) / 46, (y + 0.5 - 165) / 10) <= 1; },
      Gradient({122, 108, 150}, {80, 68, 106}, 156, 174), Ink, 2);
  Ripples(p, left);
}

void Boat(Painter& p, int32_t left) {
  const double mast = left + 75;
  p.Fill(left + 73, 30, 4, 104, {96, 66, 54});
  const std::vector<Point> flag = {{mast, 28}, {mast, 40}, {mast + 17, 34}};
  const std::vector<Point> mainSail = {{mast + 5, 40}, {mast + 5, 124}, {mast + 50, 124}};
  const std::vector<Point> jib = {{mast - 4, 56}, {mast - 4, 124}, {mast - 42, 124}};
  const double l = left;
  const std::vector<Point> hull = {{l + 26, 130}, {l + 124, 130}, {l + 106, 154}, {l + 44, 154}};
  Shape(
      p, {left, 26, SymbolWidth, 16}, [&](int32_t x, int32_t y) { return InPolygon(flag, x + 0.5, y + 0.5); },
      Solid(Colour{236, 120, 150}), Ink, 1);
  Shape(
      p, {left, 38, SymbolWidth, 90}, [&](int32_t x, int32_t y) { return InPolygon(mainSail, x + 0.5, y + 0.5); },
      Gradient({118, 204, 210}, {58, 140, 172}, 40, 124), Ink, 2);
  Shape(
      p, {left, 54, SymbolWidth, 74}, [&](int32_t x, int32_t y) { return InPolygon(jib, x + 0.5, y + 0.5); },
      Gradient({252, 250, 246}, {222, 216, 232}, 56, 124), Ink, 2);
  Shape(
      p, {left, 128, SymbolWidth, 28}, [&](int32_t x, int32_t y) { return InPolygon(hull, x + 0.5, y + 0.5); },
      Gradient({164, 100, 70}, {112, 62, 48}, 130, 154), Ink, 2);
  Ripples(p, left);
}

bool WriteSymbols(SampleWriter& writer) {
  Painter p(4 * SymbolWidth, SymbolHeight);
  for (int32_t s = 0; s < 4; ++s) Face(p, SymbolWidth * s);
  Star(p, 0);
  Moon(p, SymbolWidth);
  Lighthouse(p, 2 * SymbolWidth);
  Boat(p, 3 * SymbolWidth);
  // A fixed seed keeps the sample game's files the same from build to build.
  return writer.Write("sys/slot_me.TIM", TimFileOf(p.Picture(), 0x51075E75));
}

// ---- The sheet ----

constexpr int32_t SheetWidth = 950;
constexpr int32_t SheetHeight = 600;
constexpr int32_t ReelTop = 194;
constexpr std::array<int32_t, 3> ReelLefts = {145, 325, 505};
constexpr Colour Deck{24, 18, 48};

// A triangle pointing left or right, its flat side at x, 2 size - 1 rows high around cy.
void Pointer(Painter& p, int32_t x, int32_t cy, int32_t size, bool right, Colour ink) {
  for (int32_t row = 1 - size; row < size; ++row) {
    const int32_t length = size - std::abs(row);
    p.Fill(right ? x : x - length + 1, cy + row, length, 1, ink);
  }
}

void Marquee(Painter& p, std::vector<FontLabel>& labels) {
  const Rect marquee{172, 80, 456, 78};
  p.Panel(marquee.x, marquee.y, marquee.w, marquee.h, 16, Gold, {122, 58, 120}, {66, 30, 82});
  for (int32_t k = 0; k < 16; ++k) {
    const Colour light = k % 2 == 0 ? Gold : Colour{255, 150, 172};
    p.Lozenge(192 + 28 * k, marquee.y + 8, 3, light);
    p.Lozenge(192 + 28 * k, marquee.y + marquee.h - 9, 3, light);
  }
  labels.push_back({marquee.x, marquee.y, marquee.w, marquee.h, "湖畔のスロット", {255, 236, 160}, DuskShadow});
}

void Lever(Painter& p) {
  p.Fill(697, 150, 5, 106, {210, 204, 226});
  p.Fill(701, 150, 1, 106, {150, 140, 172});
  p.Panel(686, 246, 24, 66, 6, Frame, {92, 66, 140}, {46, 34, 86});
  Shape(
      p, {680, 120, 40, 40}, [](int32_t x, int32_t y) { return InDisc(700, 140, 14, x, y); },
      [](int32_t x, int32_t y) { return Mix({255, 168, 176}, {168, 38, 70}, std::hypot(x - 695.0, y - 135.0) / 20); },
      {96, 24, 52}, 2);
}

void Pedestal(Painter& p) {
  for (int32_t y = 456; y < 492; ++y) {
    const int32_t inset = (y - 456) * 2 / 3;
    const int32_t x0 = 136 + inset, x1 = 664 - inset;
    p.Fill(x0, y, x1 - x0, 1, y == 491 ? Frame : Mix({46, 34, 80}, {22, 16, 44}, (y - 456) / 35.0));
    p.Put(x0, y, Frame);
    p.Put(x1 - 1, y, Frame);
  }
}

void Machine(Painter& p, std::vector<FontLabel>& labels) {
  p.Panel(112, 64, 576, 392, 24, Frame, {92, 66, 140}, {46, 34, 86});
  Marquee(p, labels);
  // The deck: the reel windows, the stop buttons under them, and the pay line's pointers.
  p.Panel(131, 178, 538, 264, 12, Frame, {30, 22, 58}, {18, 14, 38});
  for (int32_t left : ReelLefts) p.Fill(left, ReelTop, 150, 200, {12, 10, 26});
  Pointer(p, 135, ReelTop + 100, 6, true, Gold);
  Pointer(p, 664, ReelTop + 100, 6, false, Gold);
  p.Fill(168, 449, 464, 1, Gold);
  p.Lozenge(160, 449, 3, Gold);
  p.Lozenge(640, 449, 3, Gold);
  Pedestal(p);
  Lever(p);
  p.Panel(614, 522, 180, 74, 14, Frame, {70, 54, 110}, {40, 30, 76});
}

// The reel frame: a rim, then the key, shaded with a dither towards the top and the foot where
// the reel turns away.
void ReelFrame(Painter& p) {
  static constexpr int32_t Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  constexpr int32_t Shaded = 28;
  for (int32_t j = 0; j < 200; ++j) {
    for (int32_t i = 0; i < 150; ++i) {
      const int32_t depth = Depth(i, j, 150, 200, 10);
      Colour c = Key;
      if (depth < 0) {
        c = Deck;
      } else if (depth < 2) {
        c = Frame;
      } else if (depth < 4) {
        c = {20, 14, 40};
      } else {
        const int32_t fromEdge = std::min(j, 199 - j);
        const double density = 0.8 * (1.0 - fromEdge / static_cast<double>(Shaded));
        if (fromEdge < Shaded && (Bayer[j % 4][i % 4] + 0.5) / 16.0 < density) c = {26, 18, 50};
      }
      p.Put(800 + i, j, c);
    }
  }
  Pointer(p, 804, 100, 7, true, Gold);
  Pointer(p, 945, 100, 7, false, Gold);
}

// The round stop button: normal, hovered (brighter), pressed (darker, sunk by a pixel).
void StopButtons(Painter& p) {
  struct Look {
    Colour rim, light, dark;
    int32_t shift;
  };
  const Look looks[3] = {{Frame, {240, 96, 116}, {150, 38, 72}, 0},
                         {{255, 232, 190}, {255, 146, 158}, {206, 70, 104}, 0},
                         {{168, 154, 190}, {150, 44, 66}, {92, 24, 46}, 1}};
  for (int32_t s = 0; s < 3; ++s) {
    const Look& look = looks[s];
    const double cx = 800 + 32 * s + 16 + look.shift, cy = 216 + look.shift;
    for (int32_t y = 200; y < 232; ++y) {
      for (int32_t x = 800 + 32 * s; x < 832 + 32 * s; ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (d > 14.5) continue;
        const double fromLight = std::hypot(x + 0.5 - (cx - 4), y + 0.5 - (cy - 5)) / 18;
        p.Put(x, y, d > 12.5 ? look.rim : Mix(look.light, look.dark, fromLight));
      }
    }
    if (s < 2) p.Lozenge(static_cast<int32_t>(cx) - 5, static_cast<int32_t>(cy) - 6, 2, {255, 236, 240});
  }
}

void StopAllButtons(Painter& p, std::vector<FontLabel>& labels) {
  for (int32_t s = 0; s < 4; ++s) {
    const DuskButtonLook& look = DuskButtonLooks[s];
    const int32_t y = 232 + 50 * s;
    p.Panel(800 + look.shift, y + look.shift, 149, 49, 12, look.border, look.top, look.bottom);
    labels.push_back({800 + look.shift, y + look.shift, 149, 49, "全部止める", look.ink, DuskShadow});
  }
}

bool WriteSheet(SampleWriter& writer) {
  const char* const name = "sys/slot_parts.TIM";
  Painter p(SheetWidth, SheetHeight);
  p.Fill(0, 0, SheetWidth, SheetHeight, Key);
  std::vector<FontLabel> labels;
  Machine(p, labels);
  ReelFrame(p);
  StopButtons(p);
  StopAllButtons(p, labels);
  std::string error;
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  return writer.Write(name, TimFileOf(p.Picture(), 0x5107A875));
}

}  // namespace

bool WriteSampleSlotMachine(SampleWriter& writer) { return WriteSymbols(writer) && WriteSheet(writer); }

}  // namespace lume::tools
