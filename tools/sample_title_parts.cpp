// The title menu's sheet, 800 x 600 on the green key colour: six buttons of 240 x 48, button i
// in state j (normal, hover, pressed) at (240 j, 48 i), and at (0, 288) the 216 x 32 caption
// ribbon the menu puts at the foot of the title screen.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/img_files.h"
#include "tools/sample_font_labels.h"
#include "tools/sample_painter.h"
#include "tools/sample_title_parts.h"

namespace lume::tools {
namespace {

constexpr int32_t ButtonWidth = 240;
constexpr int32_t ButtonHeight = 48;
constexpr int32_t CaptionLeft = 0;
constexpr int32_t CaptionTop = 288;
constexpr int32_t CaptionWidth = 216;
constexpr int32_t CaptionHeight = 32;

const char* const ButtonLabels[6] = {"はじめから", "つづきから", "CGモード", "音楽室", "ギフト", "終了"};

struct ButtonLook {
  Colour border;
  Colour top;
  Colour bottom;
  Colour ink;
  int32_t shift;  // how far the button sinks down and right
};

// Normal; hover, brighter with a warm border and golden letters; pressed, darker and sunk by a
// pixel, so each state reads at a glance.
const ButtonLook Looks[3] = {
    {Frame, {96, 88, 150}, {52, 44, 96}, {250, 236, 246}, 0},
    {{255, 232, 190}, {156, 144, 216}, {100, 88, 164}, {255, 236, 160}, 0},
    {{168, 154, 190}, {58, 50, 100}, {32, 26, 62}, {204, 194, 220}, 1},
};
constexpr Colour Shadow{36, 20, 62};

// One button: a rounded gradient panel with a lozenge at each end. It leaves a one-pixel margin
// on every side, which the pressed state sinks into. Returns the box its label is centred in.
FontLabel TitleButton(Painter& p, int32_t x, int32_t y, const ButtonLook& look, const char* label) {
  const int32_t left = x + 1 + look.shift;
  const int32_t top = y + 1 + look.shift;
  const int32_t width = ButtonWidth - 3;
  const int32_t height = ButtonHeight - 3;
  p.Panel(left, top, width, height, 12, look.border, look.top, look.bottom);
  p.Lozenge(left + 20, top + height / 2, 4, look.ink);
  p.Lozenge(left + width - 21, top + height / 2, 4, look.ink);
  return {left, top, width, height, label, look.ink, Shadow};
}

// The caption: a ribbon with swallowtail notches at both ends; outside its shape the key colour
// lets the title picture show through.
FontLabel CaptionRibbon(Painter& p) {
  const double notch = 10;
  const double middle = (CaptionHeight - 1) / 2.0;
  for (int32_t j = 0; j < CaptionHeight; ++j) {
    // The notches reach in deepest at the middle row.
    const double reach = notch * (1.0 - std::abs(j - middle) / middle);
    for (int32_t i = 0; i < CaptionWidth; ++i) {
      const double inside = std::min(i, CaptionWidth - 1 - i) - reach;
      if (inside < 0) continue;
      const bool edge = inside < 2 || j < 2 || j >= CaptionHeight - 2;
      p.Put(CaptionLeft + i, CaptionTop + j,
            edge ? Frame : Mix({70, 46, 110}, {36, 24, 64}, static_cast<double>(j) / (CaptionHeight - 1)));
    }
  }
  return {CaptionLeft, CaptionTop, CaptionWidth, CaptionHeight, "ORCHID LUME v1", {255, 236, 160}, Shadow};
}

}  // namespace

bool WriteSampleTitleParts(SampleWriter& writer) {
  const char* const name = "sys/Title_parts.TIM";
  Painter p(800, 600);
  p.Fill(0, 0, 800, 600, Key);
  std::vector<FontLabel> labels;
  for (int button = 0; button < 6; ++button) {
    for (int state = 0; state < 3; ++state) {
      const ButtonLook& look = Looks[state];
      labels.push_back(TitleButton(p, ButtonWidth * state, ButtonHeight * button, look, ButtonLabels[button]));
    }
  }
  labels.push_back(CaptionRibbon(p));
  std::string error;
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  // A fixed seed keeps the sample game's files the same from build to build.
  return writer.Write(name, TimFileOf(p.Picture(), 0x2B3C4D5E));
}

}  // namespace lume::tools
