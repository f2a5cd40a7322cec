// The music room's pictures. The background (800 x 600, a ".tic" file scrambled with the default
// key) is the dusk sky of the front-end screens with the caption, a panel behind the list
// (56..751 x 54..387, where the screen writes the rows) with a divider between its columns and a
// staff of notes under the right one, the dark time display (28, 408, 112 x 30), the description
// box (26, 440, 750 x 99) and a panel behind the buttons (24, 554, 192 x 30). The sheet
// (584 x 120, green key) holds, where the screen reads them: the chosen row's bar (0, 0) and the
// hovered row's (0, 36), 319 x 36 outlines around the key; the digits 1..9 and 0 (22 x 21 at
// y 72, digit d at x 22 (d - 1), 0 at 198) and the colon (220, 72, 14 x 21); the previous, play,
// pause, stop and next buttons (36 x 30 at x 319, 355, 391, 427, 463) and the leave button
// (84 x 27 at x 499), each with its normal, hover, pressed and disabled pictures downwards.
#include "tools/sample_music_room.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "gfx/tic_format.h"
#include "tools/img_files.h"
#include "tools/sample_dusk.h"
#include "tools/sample_font_labels.h"
#include "tools/sample_painter.h"

namespace lume::tools {
namespace {

constexpr Colour Dark{22, 16, 46};
constexpr Colour Gold{255, 214, 150};

// ---- Where the parts lie on the sheet ----

constexpr int32_t SheetWidth = 584;
constexpr int32_t SheetHeight = 120;
constexpr Rect ChosenBar{0, 0, 319, 36};
constexpr Rect HoverBar{0, 36, 319, 36};
constexpr int32_t DigitsTop = 72;
constexpr int32_t DigitWidth = 22;
constexpr int32_t DigitHeight = 21;
constexpr Rect Colon{220, 72, 14, 21};
constexpr int32_t PlayerWidth = 36;
constexpr int32_t PlayerHeight = 30;
constexpr int32_t LeaveLeft = 499;
constexpr int32_t LeaveWidth = 84;
constexpr int32_t LeaveHeight = 27;
// The leave button's disabled picture stands apart from its other three.
constexpr std::array<int32_t, 4> LeaveTops = {0, 27, 54, 90};

enum class Icon { Previous, Play, Pause, Stop, Next };
struct PlayerButton {
  int32_t left;
  Icon icon;
};
constexpr std::array<PlayerButton, 5> PlayerButtons = {
    {{319, Icon::Previous}, {355, Icon::Play}, {391, Icon::Pause}, {427, Icon::Stop}, {463, Icon::Next}}};

constexpr int32_t DigitLeft(int32_t d) { return d == 0 ? 9 * DigitWidth : DigitWidth * (d - 1); }

constexpr auto SheetAreas() {
  std::array<Rect, 3 + PlayerButtons.size() + 2> areas{};
  size_t n = 0;
  areas[n++] = ChosenBar;
  areas[n++] = HoverBar;
  areas[n++] = {0, DigitsTop, 10 * DigitWidth, DigitHeight};
  areas[n++] = Colon;
  for (const PlayerButton& b : PlayerButtons) areas[n++] = {b.left, 0, PlayerWidth, 4 * PlayerHeight};
  areas[n++] = {LeaveLeft, 0, LeaveWidth, LeaveTops[3] + LeaveHeight};
  return areas;
}

constexpr bool PartsFitApart() {
  const auto areas = SheetAreas();
  for (size_t i = 0; i < areas.size(); ++i) {
    const Rect& a = areas[i];
    if (a.x < 0 || a.y < 0 || a.x + a.w > SheetWidth || a.y + a.h > SheetHeight) return false;
    for (size_t j = i + 1; j < areas.size(); ++j) {
      const Rect& b = areas[j];
      if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) return false;
    }
  }
  return true;
}
static_assert(PartsFitApart(), "the music room sheet's parts overlap or leave the sheet");
static_assert(DigitLeft(0) == 198 && DigitLeft(1) == 0 && DigitLeft(9) == 176);

// ---- The background ----

constexpr Rect ListPanel{44, 46, 712, 350};
constexpr Rect TimePanel{22, 402, 124, 36};
constexpr Rect DescriptionBox{26, 440, 750, 99};
constexpr Rect ButtonPanel{16, 548, 208, 42};

// A staff with a phrase of notes, in the right column's room below its four rows.
void Staff(Painter& p) {
  const Colour line = Mix(Frame, Dark, 0.55);
  const Colour note = Mix(Frame, Gold, 0.4);
  for (int32_t k = 0; k < 5; ++k) p.Fill(440, 240 + 9 * k, 290, 1, line);
  const int32_t notes[][2] = {{478, 276}, {522, 267}, {566, 271}, {610, 258}, {654, 262}, {698, 249}};
  for (const auto& at : notes) {
    for (int32_t dy = -4; dy <= 4; ++dy) {
      for (int32_t dx = -6; dx <= 6; ++dx) {
        if (dx * dx * 16 + dy * dy * 36 <= 576) p.Put(at[0] + dx, at[1] + dy, note);
      }
    }
    p.Fill(at[0] + 5, at[1] - 26, 2, 26, note);
  }
}

bool WriteBackground(SampleWriter& writer) {
  const char* const name = "sys/BGM_Src_BG.TIc";
  Painter p(800, 600);
  DuskScenery(p, 53, 607, ListPanel);
  std::vector<FontLabel> labels;
  DuskCaption(p, "音楽鑑賞", labels);
  DuskPanel(p, ListPanel, 0.62);
  p.Fill(400, 66, 1, 312, Mix(Frame, Dark, 0.5));
  Staff(p);
  DuskPanel(p, TimePanel, 0.85);
  DuskPanel(p, DescriptionBox, 0.7);
  labels.push_back({32, 452, 36, 24, "♪", Gold, DuskShadow});
  DuskPanel(p, ButtonPanel, 0.55);
  std::string error;
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  return writer.Write(name, gfx::WriteTic(platform::EncodeBitmap(p.Picture()), gfx::DefaultTicKey));
}

// ---- The sheet ----

// A row's bar: rings around the key, so the row's text shows through, and a lozenge at its
// right end, past the longest title.
void Bar(Painter& p, const Rect& bar, std::span<const Colour> rings, Colour marker, int32_t markerRadius) {
  for (int32_t j = 0; j < bar.h; ++j) {
    for (int32_t i = 0; i < bar.w; ++i) {
      const int32_t depth = Depth(i, j, bar.w, bar.h, 8);
      if (depth >= 0 && depth < static_cast<int32_t>(rings.size())) p.Put(bar.x + i, bar.y + j, rings[depth]);
    }
  }
  p.Lozenge(bar.x + bar.w - 10, bar.y + bar.h / 2, markerRadius, marker);
}

// A seven-segment digit: the lit segments gold, the others a dim ghost, as on a player's display.
void Digit(Painter& p, int32_t left, int32_t digit) {
  // Segments a (top), b, c (right), d (bottom), e, f (left), g (middle), lit per digit.
  static const char* const Lit[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg",
                                      "acdfg",  "acdefg", "abc", "abcdefg", "abcdfg"};
  struct Segment {
    char name;
    Rect area;
  };
  const Segment segments[] = {{'a', {6, 0, 10, 3}},  {'b', {16, 3, 3, 6}}, {'c', {16, 12, 3, 6}},
                              {'d', {6, 18, 10, 3}}, {'e', {3, 12, 3, 6}}, {'f', {3, 3, 3, 6}},
                              {'g', {6, 9, 10, 3}}};
  const std::string lit = Lit[digit];
  for (const Segment& s : segments) {
    const bool on = lit.find(s.name) != std::string::npos;
    p.Fill(left + s.area.x, DigitsTop + s.area.y, s.area.w, s.area.h, on ? Gold : Colour{46, 36, 76});
    if (on) p.Fill(left + s.area.x + 1, DigitsTop + s.area.y + 1, s.area.w - 2, s.area.h - 2, {255, 246, 220});
  }
}


// A triangle pointing left or right, its flat side at x, 13 rows high around cy.
void Triangle(Painter& p, int32_t x, int32_t cy, bool right, Colour ink) {
  for (int32_t row = -6; row <= 6; ++row) {
    const int32_t length = 7 - std::abs(row);
    p.Fill(right ? x : x - length + 1, cy + row, length, 1, ink);
  }
}

void DrawIcon(Painter& p, Icon icon, int32_t x, int32_t y, Colour ink) {
  const int32_t cx = x + PlayerWidth / 2;
  const int32_t cy = y + PlayerHeight / 2;
  switch (icon) {
    case Icon::Previous:
      p.Fill(cx - 9, cy - 6, 2, 13, ink);
      Triangle(p, cx - 1, cy, false, ink);
      Triangle(p, cx + 6, cy, false, ink);
      break;
    case Icon::Play:
      Triangle(p, cx - 3, cy, true, ink);
      break;
    case Icon::Pause:
      p.Fill(cx - 6, cy - 6, 4, 13, ink);
      p.Fill(cx + 2, cy - 6, 4, 13, ink);
      break;
    case Icon::Stop:
      p.Fill(cx - 6, cy - 6, 12, 12, ink);
      break;
    case Icon::Next:
      Triangle(p, cx - 6, cy, true, ink);
      Triangle(p, cx + 1, cy, true, ink);
      p.Fill(cx + 8, cy - 6, 2, 13, ink);
      break;
  }
}

void Buttons(Painter& p, std::vector<FontLabel>& labels) {
  for (int32_t s = 0; s < 4; ++s) {
    const DuskButtonLook& look = DuskButtonLooks[s];
    for (const PlayerButton& b : PlayerButtons) {
      const int32_t y = s * PlayerHeight;
      p.Panel(b.left, y, PlayerWidth, PlayerHeight, 8, look.border, look.top, look.bottom);
      DrawIcon(p, b.icon, b.left + look.shift, y + look.shift, look.ink);
    }
    const int32_t y = LeaveTops[static_cast<size_t>(s)];
    p.Panel(LeaveLeft, y, LeaveWidth, LeaveHeight, 8, look.border, look.top, look.bottom);
    labels.push_back({LeaveLeft + look.shift, y + look.shift, LeaveWidth, LeaveHeight, "戻る", look.ink, DuskShadow,
                      LabelFont::Small});
  }
}

bool WriteSheet(SampleWriter& writer) {
  const char* const name = "sys/BGM_button.TIM";
  Painter p(SheetWidth, SheetHeight);
  p.Fill(0, 0, SheetWidth, SheetHeight, Key);
  const Colour chosenRings[] = {{110, 64, 160}, {255, 214, 140}, {236, 142, 140}};
  const Colour hoverRings[] = {Frame, {150, 138, 196}};
  Bar(p, ChosenBar, chosenRings, Gold, 5);
  Bar(p, HoverBar, hoverRings, Frame, 3);
  for (int32_t d = 0; d <= 9; ++d) Digit(p, DigitLeft(d), d);
  p.Fill(Colon.x + 5, Colon.y + 5, 4, 4, Gold);
  p.Fill(Colon.x + 5, Colon.y + 12, 4, 4, Gold);
  std::vector<FontLabel> labels;
  Buttons(p, labels);
  std::string error;
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  // A fixed seed keeps the sample game's files the same from build to build.
  return writer.Write(name, TimFileOf(p.Picture(), 0x5F607182));
}

}  // namespace

bool WriteSampleMusicRoom(SampleWriter& writer) { return WriteBackground(writer) && WriteSheet(writer); }

}  // namespace lume::tools
