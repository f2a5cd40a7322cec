// The configuration screen's pictures. The background (800 x 600, a ".tic" file scrambled with
// the default key) is the dusk sky over dark hills of the other screens, with the caption, a
// panel and the rows' labels left of where the screen puts its controls; the controls' own
// places stay plain panel, since the screen restores them from here. The parts sheet (800 x 600,
// green key) holds every button's normal, hover and pressed pictures stacked downwards, the
// slider's track and its knob. A radio group's chosen button rests in its pressed picture, so
// that picture is the lit, filled one.
#include "tools/sample_config_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "gfx/tic_format.h"
#include "tools/img_files.h"
#include "tools/sample_font_labels.h"
#include "tools/sample_painter.h"
#include "tools/sample_scenery.h"

namespace lume::tools {
namespace {

constexpr Colour Shadow = LabelShadow;
constexpr Colour Gold{255, 214, 150};

// ---- Where the parts lie on the sheet ----

struct Rect {
  int32_t x, y, w, h;
};

// A button's three pictures: normal at (x, y), hover at (x, y + h), pressed at (x, y + 2h).
struct SheetButton {
  const char* label;
  Rect normal;
  LabelFont font;
};

constexpr int32_t CharacterWidth = 60;
constexpr int32_t CharacterHeight = 20;
// The twelve characters whose voices the third slider sets, in the order of their buttons.
constexpr std::array<const char*, 12> CharacterNames = {"ミナ", "レン", "ソラ", "ユイ", "カイ", "ハル",
                                                        "アオイ", "ナギ", "コト", "ヒナ", "リツ", "シオン"};

constexpr std::array<SheetButton, 11> Buttons = {{
    {"ウィンドウ", {0, 60, 88, 24}, LabelFont::Small},
    {"全画面", {88, 60, 54, 24}, LabelFont::Small},
    {"遅い", {144, 60, 56, 24}, LabelFont::Small},
    {"普通", {200, 60, 80, 24}, LabelFont::Small},
    {"速い", {280, 60, 56, 24}, LabelFont::Small},
    {"瞬間", {336, 60, 56, 24}, LabelFont::Small},
    {"ON", {392, 60, 40, 24}, LabelFont::Small},
    {"OFF", {432, 60, 40, 24}, LabelFont::Small},
    {"初期設定", {472, 60, 120, 32}, LabelFont::Medium},
    {"OK", {592, 60, 120, 32}, LabelFont::Medium},
    {"戻る", {0, 157, 248, 64}, LabelFont::Medium},
}};

// The slider's track is drawn at (257, y + 4) of its row and the knob of level v at x 254 + 44v
// (655 for level 9), both keyed.
constexpr Rect Track{0, 132, 416, 16};
constexpr Rect Knob{416, 132, 24, 24};

// Every area the screen reads: a button's three pictures as one.
constexpr std::array<Rect, 12 + Buttons.size() + 2> SheetAreas() {
  std::array<Rect, 12 + Buttons.size() + 2> areas{};
  size_t n = 0;
  for (int32_t c = 0; c < 12; ++c) areas[n++] = {CharacterWidth * c, 0, CharacterWidth, 3 * CharacterHeight};
  for (const SheetButton& b : Buttons) areas[n++] = {b.normal.x, b.normal.y, b.normal.w, 3 * b.normal.h};
  areas[n++] = Track;
  areas[n++] = Knob;
  return areas;
}

constexpr bool PartsFitApart() {
  const auto areas = SheetAreas();
  for (size_t i = 0; i < areas.size(); ++i) {
    const Rect& a = areas[i];
    if (a.x < 0 || a.y < 0 || a.x + a.w > 800 || a.y + a.h > 600) return false;
    for (size_t j = i + 1; j < areas.size(); ++j) {
      const Rect& b = areas[j];
      if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) return false;
    }
  }
  return true;
}
static_assert(PartsFitApart(), "the configuration sheet's parts overlap or leave the sheet");

// ---- Labels ----

// The width the game's font gives a label: a full cell for each Japanese character, half a
// cell for each ASCII one.
int32_t TextWidth(const std::string& utf8, LabelFont font) {
  const int32_t cell = font == LabelFont::Small ? 16 : 24;
  int32_t halves = 0;
  for (unsigned char byte : utf8) {
    if ((byte & 0xC0) == 0x80) continue;
    halves += byte < 0x80 ? 1 : 2;
  }
  return halves * cell / 2;
}

// ---- The background ----

// The panel behind the controls: every control of the screen but the back button, which
// stands on the hills below it.
constexpr Rect PanelArea{60, 118, 680, 408};

bool InPanel(int32_t x, int32_t y) {
  return x >= PanelArea.x && x < PanelArea.x + PanelArea.w && y >= PanelArea.y && y < PanelArea.y + PanelArea.h;
}

// A label whose text starts at x, centred down a row of the given height.
void RowLabel(std::vector<FontLabel>& labels, int32_t x, int32_t top, int32_t height, const char* text,
              LabelFont font, Colour ink) {
  labels.push_back({x, top, TextWidth(text, font), height, text, ink, Shadow, font});
}

// A group's heading: small golden text and a thin rule running on to the panel's right.
void Heading(Painter& p, std::vector<FontLabel>& labels, int32_t top, const char* text) {
  const int32_t left = 80;
  RowLabel(labels, left, top, 16, text, LabelFont::Small, Gold);
  const int32_t ruleLeft = left + TextWidth(text, LabelFont::Small) + 10;
  p.Fill(ruleLeft, top + 8, 716 - ruleLeft, 1, Mix(Frame, {22, 16, 46}, 0.45));
  p.Lozenge(720, top + 8, 2, Mix(Frame, {22, 16, 46}, 0.3));
}

Painter Background(std::vector<FontLabel>& labels) {
  Painter p(800, 600);
  // No star falls behind the panel, which stays plain where the controls go.
  DuskScenery(p, 31, 503, InPanel);
  CaptionRibbon(p, "設定", labels);
  DarkPanel(p, PanelArea.x, PanelArea.y, PanelArea.w, PanelArea.h, 0.64);
  Heading(p, labels, 132, "音量");
  Heading(p, labels, 324, "画面と操作");
  // The rows' labels, each after a small golden lozenge, left of where the screen puts the
  // row's sliders or buttons.
  struct Row {
    int32_t top, height;
    const char* label;
  };
  const Row rows[] = {{163, 24, "音楽"},     {195, 24, "効果音"},   {227, 24, "ボイス"},
                      {255, 40, "キャラクター"}, {366, 24, "画面"}, {394, 24, "文字速度"},
                      {422, 24, "スキップ"}, {450, 24, "アニメーション"}};
  for (const Row& row : rows) {
    p.Lozenge(90, row.top + row.height / 2, 3, Gold);
    RowLabel(labels, 100, row.top, row.height, row.label, LabelFont::Medium, LabelInk);
  }
  return p;
}

// ---- The parts sheet ----

void AllButtons(Painter& p, std::vector<FontLabel>& labels) {
  for (int32_t c = 0; c < 12; ++c) {
    for (int state = 0; state < 3; ++state) {
      const Rect r{CharacterWidth * c, CharacterHeight * state, CharacterWidth, CharacterHeight};
      ButtonFace(p, labels, r.x, r.y, r.w, r.h, state, CharacterNames[static_cast<size_t>(c)], LabelFont::Small);
    }
  }
  for (const SheetButton& b : Buttons) {
    for (int state = 0; state < 3; ++state) {
      const Rect r{b.normal.x, b.normal.y + b.normal.h * state, b.normal.w, b.normal.h};
      ButtonFace(p, labels, r.x, r.y, r.w, r.h, state, b.label, b.font);
    }
  }
  // The back button's arrow, pointing left before its label.
  const SheetButton& back = Buttons.back();
  for (int state = 0; state < 3; ++state) {
    const ButtonLook& look = ButtonLooks[state];
    const int32_t tipX = back.normal.x + back.normal.w / 2 - 24 - 22 + look.shift;
    const int32_t midY = back.normal.y + back.normal.h * state + back.normal.h / 2 + look.shift;
    for (int32_t row = -6; row <= 6; ++row) {
      const int32_t indent = std::abs(row) * 3 / 2;
      p.Fill(tipX + indent, midY + row, 10 - indent, 1, look.ink);
    }
  }
}

// The track: a dark rounded groove under a lilac rim, with a tick below it where the knob's
// centre stands for each level, on the key colour.
void SliderTrack(Painter& p) {
  const int32_t grooveLeft = 3, grooveTop = 4, grooveWidth = 410, grooveHeight = 8;
  for (int32_t j = 0; j < grooveHeight; ++j) {
    for (int32_t i = 0; i < grooveWidth; ++i) {
      const int32_t depth = Depth(i, j, grooveWidth, grooveHeight, 4);
      if (depth < 0) continue;
      const Colour c = depth == 0 ? Frame
                       : depth == 1 ? Colour{86, 72, 140}
                                    : Mix({22, 16, 48}, {52, 42, 96}, j / (grooveHeight - 1.0));
      p.Put(Track.x + grooveLeft + i, Track.y + grooveTop + j, c);
    }
  }
  // The knob of level v stands at 254 + 44v (655 for level 9) and is 24 wide; the track at 257.
  for (int32_t level = 0; level <= 9; ++level) {
    const int32_t knobLeft = level == 9 ? 655 : 254 + 44 * level;
    const int32_t centre = knobLeft + Knob.w / 2 - 257;
    p.Fill(Track.x + centre - 1, Track.y + 13, 2, 3, Mix(Frame, {96, 88, 150}, 0.3));
  }
}

// The knob: a round gold-to-rose gem with a pale rim and a highlight towards its upper left.
void SliderKnob(Painter& p) {
  const double centre = (Knob.w - 1) / 2.0;
  for (int32_t j = 0; j < Knob.h; ++j) {
    for (int32_t i = 0; i < Knob.w; ++i) {
      const double d = std::hypot(i - centre, j - centre);
      if (d > 11.6) continue;
      Colour c;
      if (d > 10.2) {
        c = {255, 246, 230};
      } else if (d > 9.0) {
        c = {120, 60, 110};
      } else {
        c = Mix({255, 240, 200}, {226, 118, 138}, std::hypot(i - 8.0, j - 8.0) / 14.0);
      }
      p.Put(Knob.x + i, Knob.y + j, c);
    }
  }
}

}  // namespace

bool WriteSampleConfigScreen(SampleWriter& writer) {
  std::string error;
  {
    const char* const name = "sys/Config_BG.TIc";
    std::vector<FontLabel> labels;
    Painter p = Background(labels);
    if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
    if (!writer.Write(name, gfx::WriteTic(platform::EncodeBitmap(p.Picture()), gfx::DefaultTicKey))) return false;
  }
  const char* const name = "sys/config_parts2.TIM";
  Painter p(800, 600);
  p.Fill(0, 0, 800, 600, Key);
  std::vector<FontLabel> labels;
  AllButtons(p, labels);
  SliderTrack(p);
  SliderKnob(p);
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  // A fixed seed keeps the sample game's files the same from build to build.
  return writer.Write(name, TimFileOf(p.Picture(), 0x4D5E6F70));
}

}  // namespace lume::tools
