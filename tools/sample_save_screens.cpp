// The save and load screens' pictures. The backgrounds (800 x 600, ".tic" files scrambled with
// the default key) are the dusk sky over dark hills with the screen's caption, a panel behind
// the slot list and, on the save screen, the comment field's label. The parts sheet (800 x 600,
// green key) holds, where the screens read them: the list frame (0, 0, 701 x 442), the highlight
// bar (0, 442, 679 x 26), the buttons (84 x 27; load, save, drop selection and back in columns
// at x 0, 84, 168, 252, states normal, hover, pressed, disabled at y 468, 495, 522, 549), the
// scroll thumb (336, 468, 26 x 80), the comment box (362, 468, 378 x 24) and the scroll arrows
// (27 x 25 at x 362, 389, 416 for normal, hover, pressed; down at y 492, up at y 517).
#include "tools/sample_save_screens.h"

#include <string>
#include <vector>

#include "gfx/tic_format.h"
#include "tools/img_files.h"
#include "tools/sample_font_labels.h"
#include "tools/sample_dusk.h"
#include "tools/sample_painter.h"

namespace lume::tools {
namespace {

// The screens draw the list frame at (49, 58) and its 20 rows' text 22 pixels apart from
// screen y 62, 16 high: frame y 4 + 22 i. A row's cell is frame y 2 + 22 i, 21 high, under a
// one-pixel separator.
constexpr int32_t FrameWidth = 701;
constexpr int32_t FrameHeight = 442;
constexpr int32_t RowPitch = 22;
constexpr int32_t Rows = 20;
// The rows' cells span frame x 1..671; the scroll column (arrows, track, thumb) is right of it.
constexpr int32_t CellsWidth = 671;
constexpr int32_t ScrollLeft = 673;
// The scroll thumb travels over frame y 22..420 (screen 80..478) at frame x 675..700.
constexpr int32_t TrackTop = 22;
constexpr int32_t TrackBottom = 420;

constexpr int32_t BarTop = 442;
constexpr int32_t BarWidth = 679;
constexpr int32_t BarHeight = 26;

constexpr int32_t ButtonWidth = 84;
constexpr int32_t ButtonHeight = 27;
constexpr int32_t ButtonsTop = 468;
constexpr int32_t ThumbLeft = 336;
constexpr int32_t ThumbTop = 468;
constexpr int32_t ThumbWidth = 26;
constexpr int32_t ThumbHeight = 80;
constexpr int32_t CommentLeft = 362;
constexpr int32_t CommentTop = 468;
constexpr int32_t CommentWidth = 378;
constexpr int32_t CommentHeight = 24;
constexpr int32_t ArrowLeft = 362;
constexpr int32_t ArrowDownTop = 492;
constexpr int32_t ArrowUpTop = 517;
constexpr int32_t ArrowWidth = 27;
constexpr int32_t ArrowHeight = 25;

constexpr Colour Shadow = DuskShadow;
constexpr Colour Violet{96, 88, 150};
constexpr Colour LabelInk = DuskLabelInk;

// ---- The backgrounds ----

// The dusk sky with a few stars and a low moon, two ranges of hills along the foot, and the
// screen's parts over it: the caption ribbon, the panel behind the list and, when asked, the
// comment field's label.
Painter Background(const char* caption, bool commentLabel, std::vector<FontLabel>& labels) {
  Painter p(800, 600);
  DuskScenery(p, 11, 401);
  DuskCaption(p, caption, labels);
  // The panel behind the list, with a margin around the list area (45..753 x 54..503) that the
  // screens restore from here.
  DuskPanel(p, {37, 46, 725, 466}, 0.62);
  if (commentLabel) labels.push_back({160, 518, 80, 24, "コメント", LabelInk, Shadow, LabelFont::Small});
  return p;
}

// ---- The parts sheet ----

// The list frame: a lilac border, 20 light rows with thin separators, a tinted number column,
// faint guides left of the day, label and comment columns, and the dark scroll column with the
// thumb's groove. Blitted opaque over the list area.
void ListFrame(Painter& p) {
  p.Fill(0, 0, FrameWidth, FrameHeight, Violet);
  const Colour rows[2] = {{246, 242, 250}, {236, 230, 244}};
  const Colour separator{208, 198, 226};
  const Colour guide{214, 206, 232};
  for (int32_t i = 0; i < Rows; ++i) {
    const int32_t top = i * RowPitch + 2;
    p.Fill(1, top - 1, CellsWidth, 1, separator);
    p.Fill(1, top, CellsWidth, RowPitch - 1, rows[i % 2]);
    p.Fill(1, top, 83, RowPitch - 1, Mix(rows[i % 2], {200, 186, 226}, 0.35));
  }
  for (int32_t x : {84, 238, 376}) p.Fill(x, 2, 1, Rows * RowPitch - 1, guide);
  // The scroll column; x 672 stays the border's, between it and the cells.
  for (int32_t y = 1; y < FrameHeight - 1; ++y) {
    p.Fill(ScrollLeft, y, FrameWidth - 1 - ScrollLeft, 1, Mix({72, 62, 124}, {50, 42, 92}, y / (FrameHeight - 1.0)));
  }
  const int32_t grooveLeft = 681, grooveWidth = 14;
  const int32_t grooveHeight = TrackBottom - TrackTop - 4;
  for (int32_t j = 0; j < grooveHeight; ++j) {
    for (int32_t i = 0; i < grooveWidth; ++i) {
      const int32_t depth = Depth(i, j, grooveWidth, grooveHeight, 6);
      if (depth >= 0) p.Put(grooveLeft + i, TrackTop + 2 + j, depth == 0 ? Colour{112, 102, 170} : Colour{28, 22, 58});
    }
  }
}

// The highlight bar: the key colour with a rounded outline around the cells' width (screen
// x 48..721), dark violet outside, rose, then pale rose inside.
void HighlightBar(Painter& p) {
  p.Fill(0, BarTop, BarWidth, BarHeight, Key);
  const Colour rings[3] = {{110, 64, 160}, {236, 142, 140}, {255, 210, 196}};
  const int32_t width = CellsWidth + 3;
  for (int32_t j = 0; j < BarHeight; ++j) {
    for (int32_t i = 0; i < width; ++i) {
      const int32_t depth = Depth(i, j, width, BarHeight, 6);
      if (depth >= 0 && depth < 3) p.Put(i, BarTop + j, rings[depth]);
    }
  }
}

// The comment box: a white field in a thin border, inset by a shaded first row and column.
void CommentBox(Painter& p) {
  p.Fill(CommentLeft, CommentTop, CommentWidth, CommentHeight, Violet);
  p.Fill(CommentLeft + 1, CommentTop + 1, CommentWidth - 2, CommentHeight - 2, {255, 255, 255});
  p.Fill(CommentLeft + 1, CommentTop + 1, CommentWidth - 2, 1, {214, 206, 228});
  p.Fill(CommentLeft + 1, CommentTop + 1, 1, CommentHeight - 2, {226, 220, 236});
}


void Buttons(Painter& p, std::vector<FontLabel>& labels) {
  struct Column {
    const char* label;
    int states;
  };
  const Column columns[4] = {{"ロード", 4}, {"セーブ", 4}, {"選択解除", 4}, {"戻る", 3}};
  for (int32_t c = 0; c < 4; ++c) {
    for (int32_t s = 0; s < columns[c].states; ++s) {
      const DuskButtonLook& look = DuskButtonLooks[s];
      const int32_t x = c * ButtonWidth;
      const int32_t y = ButtonsTop + s * ButtonHeight;
      p.Panel(x, y, ButtonWidth, ButtonHeight, 8, look.border, look.top, look.bottom);
      labels.push_back({x + look.shift, y + look.shift, ButtonWidth, ButtonHeight, columns[c].label, look.ink, Shadow,
                        LabelFont::Small});
    }
  }
}

// The scroll arrows: small buttons with a triangle pointing up or down.
void Arrows(Painter& p) {
  for (int32_t s = 0; s < 3; ++s) {
    const DuskButtonLook& look = DuskButtonLooks[s];
    for (bool up : {true, false}) {
      const int32_t x = ArrowLeft + s * ArrowWidth;
      const int32_t y = up ? ArrowUpTop : ArrowDownTop;
      p.Panel(x, y, ArrowWidth, ArrowHeight, 6, look.border, look.top, look.bottom);
      for (int32_t row = 0; row < 7; ++row) {
        const int32_t half = up ? row : 6 - row;
        p.Fill(x + 13 - half + look.shift, y + 9 + row + look.shift, 2 * half + 1, 1, look.ink);
      }
    }
  }
}

// The scroll thumb: a rounded bar with three grip lines across its middle.
void Thumb(Painter& p) {
  p.Panel(ThumbLeft, ThumbTop, ThumbWidth, ThumbHeight, 7, Frame, {156, 144, 216}, {100, 88, 164});
  for (int32_t line = 0; line < 3; ++line) {
    const int32_t y = ThumbTop + ThumbHeight / 2 - 5 + line * 4;
    p.Fill(ThumbLeft + 7, y, ThumbWidth - 14, 1, Frame);
    p.Fill(ThumbLeft + 7, y + 1, ThumbWidth - 14, 1, Shadow);
  }
}

}  // namespace

bool WriteSampleSaveScreens(SampleWriter& writer) {
  std::string error;
  for (bool save : {true, false}) {
    const char* const name = save ? "sys/Save_bg.TIc" : "sys/Load_bg.TIc";
    std::vector<FontLabel> labels;
    Painter p = Background(save ? "セーブ" : "ロード", save, labels);
    if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
    if (!writer.Write(name, gfx::WriteTic(platform::EncodeBitmap(p.Picture()), gfx::DefaultTicKey))) return false;
  }
  const char* const name = "sys/saveroad_parts2.TIM";
  Painter p(800, 600);
  p.Fill(0, 0, 800, 600, Key);
  std::vector<FontLabel> labels;
  ListFrame(p);
  HighlightBar(p);
  CommentBox(p);
  Buttons(p, labels);
  Arrows(p);
  Thumb(p);
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  // A fixed seed keeps the sample game's files the same from build to build.
  return writer.Write(name, TimFileOf(p.Picture(), 0x3C4D5E6F));
}

}  // namespace lume::tools
