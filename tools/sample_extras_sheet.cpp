#include "tools/sample_extras_sheet.h"

#include <array>
#include <cstdlib>

namespace lume::tools {
namespace {

struct Rect {
  int32_t x, y, w, h;
};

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

// Named after what the two screens put on them; the event replay list's tabs are the same.
constexpr std::array<const char*, 10> CategoryNames = {"日々", "景色", "ミナ", "レン", "ふたり",
                                                       "夜",   "季節", "思い出", "おまけ１", "おまけ２"};
constexpr int32_t TabWidth = 160;
constexpr int32_t TabHeight = 40;

constexpr Rect TabFirst(int32_t t) { return {TabWidth * (t % 5), 3 * TabHeight * (t / 5), TabWidth, TabHeight}; }

constexpr SheetButton Back{"戻る", 2, {0, 632, 248, 64}, true};
constexpr SheetButton ToGallery{"ギャラリー", 5, {248, 632, 264, 63}, true};
constexpr SheetButton ToEventReplay{"イベント回想", 6, {512, 632, 264, 63}, false};
constexpr Rect RowFirst{0, 824, 288, 22};
constexpr Rect RowWithoutEvent{288, 824, 288, 22};

// Every area the screens read: a button's three pictures as one.
constexpr std::array<Rect, 15> SheetAreas() {
  std::array<Rect, 15> areas{};
  size_t n = 0;
  for (int32_t t = 0; t < 10; ++t) areas[n++] = {TabFirst(t).x, TabFirst(t).y, TabWidth, 3 * TabHeight};
  for (const SheetButton& b : {Back, ToGallery, ToEventReplay}) {
    areas[n++] = {b.first.x, b.first.y, b.first.w, 3 * b.first.h};
  }
  areas[n++] = {RowFirst.x, RowFirst.y, RowFirst.w, 3 * RowFirst.h};
  areas[n++] = RowWithoutEvent;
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
      Face(p, labels, r, 2, 10, Looks[state], CategoryNames[static_cast<size_t>(t)], LabelFont::Medium);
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

}  // namespace

Painter ExtrasSheet(std::vector<FontLabel>& labels) {
  Painter p(ExtrasSheetWidth, ExtrasSheetHeight);
  p.Fill(0, 0, ExtrasSheetWidth, ExtrasSheetHeight, Key);
  Tabs(p, labels);
  BigButtons(p, labels);
  Rows(p);
  return p;
}

}  // namespace lume::tools
