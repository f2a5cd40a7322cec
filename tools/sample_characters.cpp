// The characters and their eye and mouth cells, drawn here in code.
#include "tools/sample_characters.h"

#include <cmath>

#include "tools/img_files.h"
#include "tools/sample_sketch.h"

namespace lume::tools {
namespace {

constexpr int32_t FigureWidth = 240, FigureHeight = 440, PictureWidth = 320;
constexpr int32_t CellColumnX = 256;

// A cell: the face's rectangle that changes, and where the first of its cells lies in the
// picture (the others follow below it).
struct CellArea {
  int32_t x, y, w, h;
  int32_t firstCellY;
};
constexpr CellArea EyeArea{90, 98, 60, 24, 8};
constexpr CellArea MouthArea{104, 124, 32, 18, 96};

const Rgb Ink{56, 40, 70};

void DrawEyes(Sketch& s, const Figure& f, Eyes eyes) {
  for (double side : {-1.0, 1.0}) {
    const double cx = 120 + side * 20, ry = f.longHair ? 10 : 8;
    const Region eye = Ellipse(cx, 110, 7, ry);
    switch (eyes) {
      case Eyes::Open:
        s.Fill(eye, Ink);
        s.Fill(Ellipse(cx + 2, 106, 2.5, 3), {255, 255, 255});
        break;
      case Eyes::HalfClosed:
        // The lid, a line of lashes, down to the eye's middle; the lower half shows below it.
        s.Fill([&](double x, double y) { return y >= 110 && eye(x, y); }, Ink);
        s.Fill(Box(cx - 8, 108, cx + 8, 110), Ink);
        break;
      case Eyes::Closed:
        // The lashes alone, a curve sagging below the eye's middle.
        s.Fill([=](double x, double y) {
          double u = (x - cx) / 8, v = (y - 110) / 4;
          double d = u * u + v * v;
          return y > 110 && d >= 0.45 && d <= 1.0;
        }, Ink);
        break;
    }
  }
}

void DrawMouth(Sketch& s, Mouth mouth) {
  switch (mouth) {
    case Mouth::Closed:
      s.Fill([](double x, double y) {
        double u = (x - 120) / 9, v = (y - 131) / 4;
        double d = u * u + v * v;
        return y > 131 && d >= 0.55 && d <= 1.0;
      }, {176, 70, 80});
      break;
    case Mouth::HalfOpen:
      s.Fill(Ellipse(120, 133, 6, 2.5), {150, 52, 64});
      break;
    case Mouth::Open: {
      const Region open = Ellipse(120, 134, 7, 5);
      s.Fill(open, {128, 40, 56});
      s.Fill([&](double x, double y) { return open(x, y) && Ellipse(120, 138.5, 5, 2.5)(x, y); }, {232, 128, 140});
      break;
    }
  }
}

}  // namespace

Figure FigureOf(SampleCharacter who) {
  if (who == SampleCharacter::Mina) {
    return {{70, 44, 84}, {34, 20, 44}, {244, 160, 190}, {206, 112, 150}, {120, 50, 84}, true};
  }
  return {{122, 80, 48}, {64, 38, 22}, {66, 88, 156}, {40, 56, 112}, {24, 30, 64}, false};
}

// Hair, body and arms, head, fringe, eyes, cheeks and mouth, outlined in darker shades.
Sketch DrawFigure(const Figure& f, Eyes eyes, Mouth mouth) {
  Sketch s(FigureWidth, FigureHeight);
  s.Paint([](int32_t, int32_t) { return Rgb{0, 255, 0}; });
  const Rgb skin{255, 226, 204}, skinLine{170, 116, 100};
  if (f.longHair) s.Outlined(Ellipse(120, 160, 80, 124), f.hairLine, 3, [&](int32_t, int32_t y) {
      return Lerp(f.hair, Scaled(f.hair, 0.8), (y - 40) / 240.0);
    });
  auto clothes = [&](int32_t x, int32_t y) {
    return Lerp(f.clothes, f.clothesDark, (y - 160) / 280.0 + 0.15 * std::sin(x / 14.0));
  };
  for (double side : {-1.0, 1.0}) {
    s.Outlined(Ellipse(120 + side * 62, 256, 17, 74), f.clothesLine, 3, clothes);
    s.Outlined(Ellipse(120 + side * 64, 336, 11, 13), skinLine, 2, [&](int32_t, int32_t) { return skin; });
  }
  s.Outlined(Trapezoid(120, 166, 439, 46, 96), f.clothesLine, 3, clothes);
  if (f.longHair) {
    s.Fill(Trapezoid(120, 166, 196, 26, 40), {250, 246, 240});
    s.Fill(Ellipse(120, 200, 10, 8), {210, 50, 70});
  } else {
    s.Fill(Trapezoid(120, 166, 262, 26, 1), {244, 244, 248});
  }
  s.Outlined(Box(108, 138, 132, 172), skinLine, 2, [&](int32_t, int32_t) { return skin; });
  if (!f.longHair) s.Outlined(Ellipse(120, 88, 57, 52), f.hairLine, 3, [&](int32_t, int32_t) { return f.hair; });
  s.Outlined(Ellipse(120, 104, 50, 55), skinLine, 3, [&](int32_t x, int32_t y) {
    return Lerp(skin, {240, 200, 180}, std::hypot(x - 110, y - 96) / 70.0);
  });
  // The fringe over the forehead.
  s.Fill([&](double x, double y) {
    return Ellipse(120, 86, 54, 46)(x, y) && y < 86 + 10 * std::abs(std::sin((x - 120) / 10.0));
  }, [&](int32_t, int32_t) { return f.hair; });
  DrawEyes(s, f, eyes);
  for (double side : {-1.0, 1.0}) s.Fill(Ellipse(120 + side * 28, 126, 9, 4), {250, 180, 180});
  DrawMouth(s, mouth);
  if (f.longHair) {
    s.Outlined(Ellipse(164, 56, 16, 10), {120, 20, 40}, 2, [](int32_t, int32_t) { return Rgb{220, 50, 76}; });
    s.Outlined(Ellipse(186, 62, 14, 9), {120, 20, 40}, 2, [](int32_t, int32_t) { return Rgb{220, 50, 76}; });
  }
  return s;
}

namespace {

// Cell i of an area: that area of `figure`, at the i-th place of the cell column.
void PasteCell(Sketch& picture, const Sketch& figure, const CellArea& area, int32_t i) {
  picture.Copy(figure, area.x, area.y, area.w, area.h, CellColumnX, area.firstCellY + area.h * i);
}

platform::Picture24 Character(const Figure& f) {
  Sketch picture(PictureWidth, FigureHeight);
  picture.Paint([](int32_t, int32_t) { return Rgb{0, 255, 0}; });
  // The figure at rest gives the first cell of each area.
  const Sketch rest = DrawFigure(f, Eyes::Open, Mouth::Closed);
  picture.Copy(rest, 0, 0, FigureWidth, FigureHeight, 0, 0);
  PasteCell(picture, rest, EyeArea, 0);
  PasteCell(picture, DrawFigure(f, Eyes::HalfClosed, Mouth::Closed), EyeArea, 1);
  PasteCell(picture, DrawFigure(f, Eyes::Closed, Mouth::Closed), EyeArea, 2);
  PasteCell(picture, rest, MouthArea, 0);
  PasteCell(picture, DrawFigure(f, Eyes::Open, Mouth::HalfOpen), MouthArea, 1);
  PasteCell(picture, DrawFigure(f, Eyes::Open, Mouth::Open), MouthArea, 2);
  return std::move(picture.Picture());
}

}  // namespace

Sketch DrawCharacter(SampleCharacter who, Eyes eyes, Mouth mouth) { return DrawFigure(FigureOf(who), eyes, mouth); }

bool WriteSampleCharacters(SampleWriter& writer) {
  // Fixed seeds keep the files the same from build to build.
  return writer.Write("chara/mina.TIM", TimFileOf(Character(FigureOf(SampleCharacter::Mina)), 0x5C3E0004)) &&
         writer.Write("chara/ren.TIM", TimFileOf(Character(FigureOf(SampleCharacter::Ren)), 0x5C3E0005));
}

}  // namespace lume::tools
