// The gift box's pictures. The background (800 x 600, a ".tic" file scrambled with the default
// key) is the dusk sky of the front-end screens; the tabs cover its top 80 rows, so the caption
// ribbon hangs below them. A framed panel holds the portrait (the screen draws it at (92, 200),
// 160 x 320, restoring the background there first), a panel stands behind the voice list
// (300..499 x 208..495), a panel with a wrapped present above the two buttons (558, 437) and
// (558, 487), and the back button (276, 528) stands on the hills.
// The portraits (800 x 640 on the green key, character c at (160 (c mod 5), 320 (c div 5))) are
// the story's figures, Mina and Ren as their sprites and eight others coloured their own way,
// each from the head to the hips.
#include "tools/sample_gift_box.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "gfx/tic_format.h"
#include "tools/img_files.h"
#include "tools/sample_characters.h"
#include "tools/sample_dusk.h"
#include "tools/sample_font_labels.h"
#include "tools/sample_gift_cast.h"
#include "tools/sample_painter.h"
#include "tools/sample_sketch.h"

namespace lume::tools {
namespace {

constexpr Colour Gold{255, 214, 150};

// ---- The background ----

constexpr Rect PortraitArea{92, 200, 160, 320};
constexpr Rect PortraitPanel{80, 188, 184, 344};
constexpr Rect VoicePanel{290, 198, 220, 308};
constexpr Rect PresentPanel{546, 230, 161, 180};
constexpr Rect ButtonPanel{546, 425, 161, 101};

// The portrait's frame: a panel lit softly from behind where the face comes, and a thin gold
// line with lozenges at its corners just outside the portrait.
void PortraitFrame(Painter& p) {
  DuskPanel(p, PortraitPanel, 0.55);
  for (int32_t y = PortraitArea.y; y < PortraitArea.y + PortraitArea.h; ++y) {
    for (int32_t x = PortraitArea.x; x < PortraitArea.x + PortraitArea.w; ++x) {
      const double d = std::hypot((x - 172) / 1.0, (y - 300) / 1.6);
      p.Blend(x, y, {255, 226, 200}, 0.22 * std::exp(-d * d / (2 * 60.0 * 60.0)));
    }
  }
  const Rect line{PortraitArea.x - 5, PortraitArea.y - 5, PortraitArea.w + 10, PortraitArea.h + 10};
  const Colour gold = Mix(Gold, Frame, 0.3);
  p.Fill(line.x, line.y, line.w, 1, gold);
  p.Fill(line.x, line.y + line.h - 1, line.w, 1, gold);
  p.Fill(line.x, line.y, 1, line.h, gold);
  p.Fill(line.x + line.w - 1, line.y, 1, line.h, gold);
  for (int32_t x : {line.x, line.x + line.w - 1}) {
    for (int32_t y : {line.y, line.y + line.h - 1}) p.Lozenge(x, y, 3, Gold);
  }
}

// A present tied with a gold ribbon and a bow, with a few sparkles around it.
void Present(Painter& p, int32_t cx, int32_t top) {
  const Colour rose{234, 136, 148}, roseDark{170, 80, 112}, ribbon = Gold, ribbonDark{200, 150, 80};
  p.Panel(cx - 40, top + 42, 80, 58, 4, roseDark, rose, Mix(rose, roseDark, 0.7));
  p.Panel(cx - 47, top + 24, 94, 22, 4, roseDark, Mix(rose, {255, 255, 255}, 0.2), rose);
  p.Fill(cx - 7, top + 25, 14, 74, ribbon);
  p.Fill(cx - 7, top + 25, 2, 74, ribbonDark);
  // The bow: two loops and their knot.
  for (int32_t side : {-1, 1}) {
    for (int32_t j = -10; j <= 10; ++j) {
      for (int32_t i = -16; i <= 16; ++i) {
        const double d = std::hypot(i / 16.0, j / 10.0);
        if (d <= 1.0) p.Put(cx + side * 15 + i, top + 14 + j, d > 0.82 ? ribbonDark : d > 0.45 ? ribbon : roseDark);
      }
    }
  }
  p.Panel(cx - 7, top + 8, 14, 14, 4, ribbonDark, {255, 236, 190}, ribbon);
  const int32_t sparkles[][3] = {{-62, 6, 4}, {58, -4, 3}, {66, 52, 4}, {-66, 72, 3}, {-30, -12, 2}};
  for (const auto& s : sparkles) {
    p.Lozenge(cx + s[0], top + s[1], s[2], {255, 244, 214});
    p.Fill(cx + s[0] - 2 * s[2], top + s[1], 4 * s[2] + 1, 1, {255, 244, 214});
    p.Fill(cx + s[0], top + s[1] - 2 * s[2], 1, 4 * s[2] + 1, {255, 244, 214});
  }
}

bool WriteBackground(SampleWriter& writer) {
  const char* const name = "sys/giftbox_BG.TIc";
  Painter p(800, 600);
  DuskScenery(p, 71, 1019);
  std::vector<FontLabel> labels;
  DuskCaption(p, "贈り物", labels, 96);
  PortraitFrame(p);
  labels.push_back({VoicePanel.x, 170, VoicePanel.w, 24, "ボイス", Gold, DuskShadow, LabelFont::Small});
  p.Fill(VoicePanel.x + 40, 182, 50, 1, Mix(Gold, Frame, 0.4));
  p.Fill(VoicePanel.x + VoicePanel.w - 90, 182, 50, 1, Mix(Gold, Frame, 0.4));
  DuskPanel(p, VoicePanel, 0.62);
  DuskPanel(p, PresentPanel, 0.5);
  Present(p, PresentPanel.x + PresentPanel.w / 2, PresentPanel.y + 36);
  labels.push_back({PresentPanel.x, PresentPanel.y + 142, PresentPanel.w, 24, "声の贈り物", {255, 236, 160},
                    DuskShadow, LabelFont::Small});
  DuskPanel(p, ButtonPanel, 0.55);
  std::string error;
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  return writer.Write(name, gfx::WriteTic(platform::EncodeBitmap(p.Picture()), gfx::DefaultTicKey));
}

// ---- The portraits ----

constexpr int32_t PortraitWidth = 160;
constexpr int32_t PortraitHeight = 320;
// The figures (240 x 440) are drawn a tenth smaller, centred, down to the hips.
constexpr double PortraitScale = 0.9;

// Mina, Ren, then the others, long-haired for the girls.
std::array<Figure, GiftCast.size()> Figures() {
  return {{
      FigureOf(SampleCharacter::Mina),
      FigureOf(SampleCharacter::Ren),
      {{36, 36, 44}, {12, 12, 18}, {232, 184, 86}, {196, 140, 52}, {110, 74, 20}, false},
      {{122, 172, 222}, {56, 96, 150}, {236, 244, 252}, {184, 204, 230}, {90, 110, 150}, true},
      {{232, 232, 242}, {150, 150, 172}, {156, 56, 78}, {116, 34, 56}, {64, 16, 30}, true},
      {{196, 64, 40}, {110, 30, 16}, {64, 132, 92}, {40, 96, 64}, {20, 52, 34}, false},
      {{44, 62, 128}, {18, 26, 64}, {250, 204, 128}, {224, 160, 90}, {130, 84, 34}, true},
      {{240, 204, 112}, {160, 120, 40}, {126, 92, 184}, {90, 62, 146}, {48, 30, 84}, true},
      {{88, 138, 148}, {40, 72, 80}, {204, 200, 186}, {160, 156, 140}, {84, 80, 70}, false},
      {{168, 168, 172}, {96, 96, 104}, {112, 72, 52}, {82, 50, 34}, {44, 24, 14}, false},
  }};
}

bool IsKey(Rgb c) { return c.r == 0 && c.g == 255 && c.b == 0; }

// The figure made smaller into the portrait at (left, top): each pixel the mean of the 3 x 3
// points of the figure under it that are not the key, or the key where most of them are, so
// the edges stay free of green.
void PaintPortrait(Sketch& sheet, const Sketch& figure, int32_t left, int32_t top) {
  for (int32_t y = 0; y < PortraitHeight; ++y) {
    for (int32_t x = 0; x < PortraitWidth; ++x) {
      Rgb sum;
      int32_t drawn = 0;
      for (int32_t j = 0; j < 3; ++j) {
        for (int32_t i = 0; i < 3; ++i) {
          const double fx = figure.Width() / 2.0 + (x + (i + 0.5) / 3 - PortraitWidth / 2.0) / PortraitScale;
          const double fy = (y + (j + 0.5) / 3) / PortraitScale;
          const Rgb c = figure.Get(static_cast<int32_t>(fx), static_cast<int32_t>(fy));
          if (IsKey(c)) continue;
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
          ++drawn;
        }
      }
      if (drawn * 2 > 9) sheet.Put(left + x, top + y, Scaled(sum, 1.0 / drawn));
    }
  }
}

bool WritePortraits(SampleWriter& writer) {
  Sketch sheet(5 * PortraitWidth, 2 * PortraitHeight);
  sheet.Paint([](int32_t, int32_t) { return Rgb{0, 255, 0}; });
  const auto figures = Figures();
  for (size_t c = 0; c < figures.size(); ++c) {
    const int32_t left = PortraitWidth * static_cast<int32_t>(c % 5);
    const int32_t top = PortraitHeight * static_cast<int32_t>(c / 5);
    PaintPortrait(sheet, DrawFigure(figures[c], Eyes::Open, Mouth::Closed), left, top);
  }
  // A fixed seed keeps the sample game's files the same from build to build.
  return writer.Write("sys/gift_character_flame.TIM", TimFileOf(sheet.Picture(), 0x61F7A0C3));
}

}  // namespace

bool WriteSampleGiftBox(SampleWriter& writer) { return WriteBackground(writer) && WritePortraits(writer); }

}  // namespace lume::tools
