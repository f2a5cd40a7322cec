// The extra screens' button sheet "sys\gift_button.TIM" (800 x 900, green key), which the CG
// gallery, the event replay list and the gift box share. Where the screens read them:
// - the ten category tabs, 160 x 40: tab t in state j at (160 (t mod 5), 120 (t div 5) + 40 j);
// - back to the title, 248 x 64, states at (0, 632), (0, 696), (0, 760);
// - the switch to the CG gallery, 264 x 63, at (248, 632 + 63 j), and the one to the replay list
//   at (512, 632 + 63 j); the screen a switch shows disables it, and its disabled picture is
//   the lit one (state 2);
// - the replay list's row, 288 x 22, at (0, 824 + 22 j), disabled at (288, 824); the screen
//   writes the scene's title over it from x 27, so the row is a plain dark plate there.
#include "tools/sample_extras_sheet.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/img_files.h"
#include "tools/sample_scenery.h"

namespace lume::tools {
namespace {

constexpr int32_t SheetWidth = 800;
constexpr int32_t SheetHeight = 900;

constexpr int32_t TabWidth = 160;
constexpr int32_t TabHeight = 40;
constexpr std::array<const char*, 10> TabLabels = {"第一章", "第二章", "第三章", "第四章", "第五章",
                                                   "第六章", "第七章", "第八章", "第九章", "第十章"};

constexpr int32_t BackTop = 632;
constexpr int32_t BackWidth = 248;
constexpr int32_t BackHeight = 64;
constexpr int32_t SwitchTop = 632;
constexpr int32_t SwitchWidth = 264;
constexpr int32_t SwitchHeight = 63;
constexpr int32_t RowTop = 824;
constexpr int32_t RowWidth = 288;
constexpr int32_t RowHeight = 22;

void Tabs(Painter& p, std::vector<FontLabel>& labels) {
  for (int32_t t = 0; t < 10; ++t) {
    for (int state = 0; state < 3; ++state) {
      ButtonFace(p, labels, TabWidth * (t % 5), 120 * (t / 5) + TabHeight * state, TabWidth, TabHeight, state,
                 TabLabels[static_cast<size_t>(t)], LabelFont::Medium);
    }
  }
}

// Back, with an arrow pointing left before its label.
void Back(Painter& p, std::vector<FontLabel>& labels) {
  for (int state = 0; state < 3; ++state) {
    const int32_t top = BackTop + BackHeight * state;
    ButtonFace(p, labels, 0, top, BackWidth, BackHeight, state, "戻る", LabelFont::Medium);
    const ButtonLook& look = ButtonLooks[state];
    const int32_t tipX = BackWidth / 2 - 46 + look.shift;
    const int32_t midY = top + BackHeight / 2 + look.shift;
    for (int32_t row = -6; row <= 6; ++row) {
      const int32_t indent = std::abs(row) * 3 / 2;
      p.Fill(tipX + indent, midY + row, 10 - indent, 1, look.ink);
    }
  }
}

void Switches(Painter& p, std::vector<FontLabel>& labels) {
  struct Switch {
    int32_t left;
    const char* label;
  };
  for (const Switch& s : {Switch{248, "CGギャラリー"}, Switch{512, "イベント回想"}}) {
    for (int state = 0; state < 3; ++state) {
      ButtonFace(p, labels, s.left, SwitchTop + SwitchHeight * state, SwitchWidth, SwitchHeight, state, s.label,
                 LabelFont::Medium);
    }
  }
}

// A row: a dark plate with a lozenge before where the title goes; brighter under the pointer,
// lit while pressed, grey when it offers nothing.
void Rows(Painter& p) {
  struct RowLook {
    int32_t x, y;
    Colour border, top, bottom, mark;
  };
  const RowLook looks[4] = {
      {0, RowTop, {150, 132, 186}, {46, 36, 84}, {30, 22, 60}, {255, 214, 150}},
      {0, RowTop + RowHeight, {255, 232, 190}, {72, 58, 122}, {48, 38, 90}, {255, 236, 160}},
      {0, RowTop + 2 * RowHeight, {255, 248, 228}, {110, 74, 130}, {74, 44, 96}, {255, 250, 232}},
      {RowWidth, RowTop, {112, 108, 124}, {64, 62, 74}, {50, 48, 60}, {96, 94, 108}},
  };
  for (const RowLook& look : looks) {
    p.Panel(look.x, look.y, RowWidth, RowHeight, 6, look.border, look.top, look.bottom);
    p.Lozenge(look.x + 14, look.y + RowHeight / 2, 4, look.mark);
  }
}

}  // namespace

bool WriteSampleExtrasSheet(SampleWriter& writer) {
  const char* const name = "sys/gift_button.TIM";
  Painter p(SheetWidth, SheetHeight);
  p.Fill(0, 0, SheetWidth, SheetHeight, Key);
  std::vector<FontLabel> labels;
  Tabs(p, labels);
  Back(p, labels);
  Switches(p, labels);
  Rows(p);
  std::string error;
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  // A fixed seed keeps the sample game's files the same from build to build.
  return writer.Write(name, TimFileOf(p.Picture(), 0x5E6F7081));
}

}  // namespace lume::tools
