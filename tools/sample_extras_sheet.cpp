#include "tools/sample_extras_sheet.h"

#include <array>
#include <cstdlib>
#include <string>

#include "gfx/text.h"
#include "tools/sample_dusk.h"
#include "tools/sample_gift_cast.h"

namespace lume::tools {
namespace {

// A button's pictures stacked downwards from its first: normal, hover and the lit one (pressed,
// a chosen tab, the switch of the screen shown).
struct SheetButton {
  const char* label;
  int32_t characters;  // full-width, 24 pixels each
  Rect first;
  // Its arrow points left, before the label (back, and the gallery, the left of the two
  // screens), else right, after it (the replay list, the right one).
  bool pointsLeft;
};

constexpr int32_t TabWidth = 160;
constexpr int32_t TabHeight = 40;

constexpr Rect TabFirst(int32_t t) { return {TabWidth * (t % 5), 3 * TabHeight * (t / 5), TabWidth, TabHeight}; }

constexpr SheetButton Back{"戻る", 2, {0, 632, 248, 64}, true};
constexpr SheetButton ToGallery{"ギャラリー", 5, {248, 632, 264, 63}, true};
constexpr SheetButton ToEventReplay{"イベント回想", 6, {512, 632, 264, 63}, false};
constexpr Rect RowFirst{0, 824, 288, 22};
constexpr Rect RowWithoutEvent{288, 824, 288, 22};

// The gift box's two buttons, each with its normal, hover, pressed and disabled pictures one
// below the other. The screen reads the extra episode's disabled picture down to row 348, the
// first row of the save button's normal one: every picture's top and bottom rows are left on the
// key, so the row they share is the key in both, and the areas drawn are the faces between.
struct GiftButton {
  const char* label;
  Rect first;  // the normal picture as the screen reads it
};
constexpr GiftButton ExtraEpisode{"特別編を見る", {600, 241, 137, 27}};
constexpr GiftButton SaveVoice{"ボイスを保存", {600, 348, 137, 27}};
constexpr Rect GiftFaces(const GiftButton& b) { return {b.first.x, b.first.y + 1, b.first.w, 4 * b.first.h - 2}; }

// The gift box's twelve voice rows: row r's normal, hover and pressed (the chosen voice)
// pictures side by side.
constexpr Rect VoiceRowsArea{0, 240, 600, 12 * 24};
constexpr Rect VoiceRow(int32_t row, int32_t state) { return {200 * state, 240 + 24 * row, 200, 24}; }

// Every area the screens read (a button's pictures as one), and the gift buttons' faces.
constexpr std::array<Rect, 18> SheetAreas() {
  std::array<Rect, 18> areas{};
  size_t n = 0;
  for (int32_t t = 0; t < 10; ++t) areas[n++] = {TabFirst(t).x, TabFirst(t).y, TabWidth, 3 * TabHeight};
  for (const SheetButton& b : {Back, ToGallery, ToEventReplay}) {
    areas[n++] = {b.first.x, b.first.y, b.first.w, 3 * b.first.h};
  }
  areas[n++] = {RowFirst.x, RowFirst.y, RowFirst.w, 3 * RowFirst.h};
  areas[n++] = RowWithoutEvent;
  areas[n++] = GiftFaces(ExtraEpisode);
  areas[n++] = GiftFaces(SaveVoice);
  areas[n++] = VoiceRowsArea;
  return areas;
}

constexpr bool PartsFitApart() {
  const auto areas = SheetAreas();
  for (size_t i = 0; i < areas.size(); ++i) {
    const Rect& a = areas[i];
    if (a.x < 0 || a.y < 0 || a.x + a.w > ExtrasSheetWidth || a.y + a.h > ExtrasSheetHeight) return false;
    for (size_t j = i + 1; j < areas.size(); ++j) {
      const Rect& b = areas[j];
      if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) return false;
    }
  }
  return true;
}
static_assert(PartsFitApart(), "the extra screens' sheet parts overlap or leave the sheet");
static_assert(ExtraEpisode.first.y + 4 * ExtraEpisode.first.h - 1 == SaveVoice.first.y,
              "the gift buttons share one key row, no more");

constexpr Colour Shadow{36, 20, 62};

struct Look {
  Colour border;
  Colour top;
  Colour bottom;
  Colour ink;
  Colour shadow;
  int32_t shift;  // how far the label sinks down and right
};

// Normal, violet with pale ink; hover, brighter with a warm border and golden ink; lit, filled
// gold to rose with dark ink and a bright rim along its top. The screens draw a button's
// pictures over each other without restoring what is under them, so all three have the same
// outline; the key shows only outside it.
const Look Looks[3] = {
    {Frame, {96, 88, 150}, {52, 44, 96}, {250, 236, 246}, Shadow, 0},
    {{255, 232, 190}, {156, 144, 216}, {100, 88, 164}, {255, 236, 160}, Shadow, 0},
    {{255, 248, 228}, {255, 222, 150}, {234, 136, 148}, {58, 24, 70}, {255, 236, 214}, 1},
};

// A face of a button: its panel inset by `margin` (the gap that lets the screen show between
// buttons side by side), and its label.
void Face(Painter& p, std::vector<FontLabel>& labels, const Rect& r, int32_t margin, int32_t radius, const Look& look,
          const char* label, LabelFont font) {
  const Rect inner{r.x + margin, r.y + margin, r.w - 2 * margin, r.h - 2 * margin};
  p.Panel(inner.x, inner.y, inner.w, inner.h, radius, look.border, look.top, look.bottom);
  if (look.shift) p.Fill(inner.x + radius, inner.y + 2, inner.w - 2 * radius, 1, {255, 250, 232});
  if (label) labels.push_back({r.x + look.shift, r.y + look.shift, r.w, r.h, label, look.ink, look.shadow, font});
}

void Tabs(Painter& p, std::vector<FontLabel>& labels) {
  for (int32_t t = 0; t < 10; ++t) {
    for (int32_t state = 0; state < 3; ++state) {
      Rect r = TabFirst(t);
      r.y += TabHeight * state;
      Face(p, labels, r, 2, 10, Looks[state], GiftCast[static_cast<size_t>(t)].name, LabelFont::Medium);
    }
  }
}

// A little triangle beside a button's label, pointing left before it or right after it.
void Arrow(Painter& p, const Rect& r, const SheetButton& b, const Look& look) {
  const int32_t half = b.characters * 12;
  const int32_t midY = r.y + r.h / 2 + look.shift;
  const int32_t tipX = r.x + r.w / 2 + (b.pointsLeft ? -half - 22 : half + 22) + look.shift;
  for (int32_t row = -6; row <= 6; ++row) {
    const int32_t length = 10 - std::abs(row) * 3 / 2;
    p.Fill(b.pointsLeft ? tipX + 10 - length : tipX - 10, midY + row, length, 1, look.ink);
  }
}

void BigButtons(Painter& p, std::vector<FontLabel>& labels) {
  for (const SheetButton& b : {Back, ToGallery, ToEventReplay}) {
    for (int32_t state = 0; state < 3; ++state) {
      const Look& look = Looks[state];
      Rect r = b.first;
      r.y += b.first.h * state;
      Face(p, labels, r, 1, 14, look, b.label, LabelFont::Medium);
      Arrow(p, r, b, look);
    }
  }
}

// The replay list's rows: a slim bar with a lozenge before where the screen writes the event's
// title (from x 27); the row without an event is greyed, with a dotted line for its title.
void Rows(Painter& p) {
  for (int32_t state = 0; state < 3; ++state) {
    const Look& look = Looks[state];
    const Rect r{RowFirst.x, RowFirst.y + RowFirst.h * state, RowFirst.w, RowFirst.h};
    p.Panel(r.x, r.y, r.w, r.h, 8, look.border, look.top, look.bottom);
    p.Lozenge(r.x + 14 + look.shift, r.y + 11 + look.shift, 4, look.ink);
  }
  const Rect& r = RowWithoutEvent;
  p.Panel(r.x, r.y, r.w, r.h, 8, {150, 146, 160}, {84, 80, 100}, {60, 58, 72});
  p.Lozenge(r.x + 14, r.y + 11, 3, {130, 128, 144});
  for (int32_t x = r.x + 30; x < r.x + 200; x += 6) p.Fill(x, r.y + 11, 2, 2, {130, 128, 144});
}

// How wide a label is in the small font: half a cell for an ASCII character, a cell for any
// other (the labels have no half-width kana).
int32_t SmallLabelWidth(const std::string& utf8) {
  int32_t halves = 0;
  for (unsigned char c : utf8) {
    if (c < 0x80) halves += 1;
    else if ((c & 0xC0) != 0x80) halves += 2;
  }
  return halves * gfx::SmallFontHeight / 2;
}

// The gift box's buttons in the looks of the screens' other buttons; each label follows a
// small lozenge.
void GiftButtons(Painter& p, std::vector<FontLabel>& labels) {
  for (const GiftButton& b : {ExtraEpisode, SaveVoice}) {
    for (int32_t state = 0; state < 4; ++state) {
      const DuskButtonLook& look = DuskButtonLooks[state];
      const Rect r{b.first.x, b.first.y + b.first.h * state + 1, b.first.w, b.first.h - 2};
      p.Panel(r.x, r.y, r.w, r.h, 8, look.border, look.top, look.bottom);
      const int32_t width = SmallLabelWidth(b.label);
      const int32_t left = r.x + (r.w - width) / 2 + 6;
      p.Lozenge(left - 11 + look.shift, r.y + r.h / 2 + look.shift, 3, look.ink);
      labels.push_back({left + look.shift, r.y + look.shift, width, r.h, b.label, look.ink, DuskShadow,
                        LabelFont::Small});
    }
  }
}

// The voice rows: a slim bar with the voice's number and its title. The screen shows sheet row 6
// where voice 5 stands and row 5 where voice 6 does, so those two rows carry each other's
// voice: the list reads in order on the screen.
void VoiceRows(Painter& p, std::vector<FontLabel>& labels) {
  for (int32_t row = 0; row < 12; ++row) {
    const int32_t voice = row == 5 ? 6 : row == 6 ? 5 : row;
    const std::string number = std::to_string(voice + 1);
    const std::string title = GiftVoiceLines[static_cast<size_t>(voice)].title;
    for (int32_t state = 0; state < 3; ++state) {
      const Look& look = Looks[state];
      const Rect r = VoiceRow(row, state);
      Face(p, labels, r, 1, 8, look, nullptr, LabelFont::Small);
      labels.push_back(
          {r.x + 6 + look.shift, r.y + look.shift, 24, r.h, number, look.ink, look.shadow, LabelFont::Small});
      labels.push_back({r.x + 36 + look.shift, r.y + look.shift, SmallLabelWidth(title), r.h, title, look.ink,
                        look.shadow, LabelFont::Small});
    }
  }
}

}  // namespace

Painter ExtrasSheet(std::vector<FontLabel>& labels) {
  Painter p(ExtrasSheetWidth, ExtrasSheetHeight);
  p.Fill(0, 0, ExtrasSheetWidth, ExtrasSheetHeight, Key);
  Tabs(p, labels);
  BigButtons(p, labels);
  Rows(p);
  GiftButtons(p, labels);
  VoiceRows(p, labels);
  return p;
}

}  // namespace lume::tools
