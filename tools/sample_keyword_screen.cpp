// The keyword list's pictures and text. The background (800 x 600, a ".tic" file scrambled with
// the default key) is the dusk sky of the front-end screens with the caption and a darkened
// panel behind the keyword rows. The sheet (336 x 673, green key) holds, where the screen reads
// them: the description panel's frame (0, 0, 336 x 394) whose inside is the window tint's marker
// colour, so it darkens the background under it; the leave button (248 x 64) normal at (0, 394)
// and hovered or pressed at (0, 458); and the keyword row (248 x 29) normal, hovered and chosen
// at (0, 586 + 29 j). The keyword file is sample/keyword.txt turned into Shift-JIS with CR LF.
#include "tools/sample_keyword_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "gfx/tic_format.h"
#include "platform/files.h"
#include "tools/img_files.h"
#include "tools/sample_dusk.h"
#include "tools/sample_font_labels.h"
#include "tools/sample_painter.h"

namespace lume::tools {
namespace {

constexpr int32_t SheetWidth = 336;
constexpr int32_t SheetHeight = 673;
constexpr int32_t PanelWidth = 336;
constexpr int32_t PanelHeight = 394;
constexpr int32_t LeaveWidth = 248;
constexpr int32_t LeaveHeight = 64;
constexpr int32_t LeaveTop = 394;
constexpr int32_t RowWidth = 248;
constexpr int32_t RowHeight = 29;
constexpr int32_t RowsTop = 586;

// The screen draws the keyword rows at (104, 147 + 29 k) and the leave button at (276, 528).
constexpr int32_t RowsLeft = 104;
constexpr int32_t RowsScreenTop = 147;

// The description panel: a rounded frame around the marker colour, with a rule and two
// lozenges over the text, which starts 32 pixels down.
void PanelFrame(Painter& p) {
  p.Panel(0, 0, PanelWidth, PanelHeight, 14, Frame, Marker, Marker);
  const Colour rule{184, 170, 214};
  p.Fill(30, 19, PanelWidth - 60, 1, rule);
  p.Lozenge(22, 19, 3, Frame);
  p.Lozenge(PanelWidth - 23, 19, 3, Frame);
}

// A keyword row: normal; hovered, with a warm border; chosen, deep rose with a golden border
// and sunk by a pixel. The screen writes the title in rose at (47, 7), right of the lozenge.
const DuskButtonLook RowLooks[3] = {
    {{150, 138, 196}, {58, 48, 104}, {34, 28, 70}, {200, 186, 236}, 0},
    {{255, 232, 190}, {84, 70, 142}, {50, 40, 98}, {255, 236, 160}, 0},
    {{255, 214, 140}, {98, 46, 96}, {54, 24, 62}, {255, 214, 140}, 1},
};

void LeaveButtons(Painter& p, std::vector<FontLabel>& labels) {
  // Normal, and hovered or pressed in one picture.
  for (int32_t s = 0; s < 2; ++s) {
    const DuskButtonLook& look = DuskButtonLooks[s];
    const int32_t y = LeaveTop + s * LeaveHeight;
    p.Panel(1, y + 1, LeaveWidth - 2, LeaveHeight - 2, 14, look.border, look.top, look.bottom);
    p.Lozenge(28, y + LeaveHeight / 2, 4, look.ink);
    p.Lozenge(LeaveWidth - 29, y + LeaveHeight / 2, 4, look.ink);
    labels.push_back({0, y, LeaveWidth, LeaveHeight, "戻る", look.ink, DuskShadow});
  }
}

void KeywordRows(Painter& p) {
  for (int32_t s = 0; s < 3; ++s) {
    const DuskButtonLook& look = RowLooks[s];
    const int32_t y = RowsTop + s * RowHeight;
    p.Panel(look.shift, y + look.shift, RowWidth - 1, RowHeight - 1, 8, look.border, look.top, look.bottom);
    p.Lozenge(30 + look.shift, y + RowHeight / 2 + look.shift, 4, look.ink);
  }
}

bool WriteBackground(SampleWriter& writer) {
  const char* const name = "sys/keyword_BG.TIc";
  Painter p(800, 600);
  DuskScenery(p, 11, 401);
  std::vector<FontLabel> labels;
  DuskCaption(p, "キーワード", labels);
  DuskPanel(p, {RowsLeft - 12, RowsScreenTop - 12, RowWidth + 24, 12 * RowHeight + 24}, 0.62);
  std::string error;
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  return writer.Write(name, gfx::WriteTic(platform::EncodeBitmap(p.Picture()), gfx::DefaultTicKey));
}

bool WriteSheet(SampleWriter& writer) {
  const char* const name = "sys/key_ive_parts.TIM";
  Painter p(SheetWidth, SheetHeight);
  p.Fill(0, 0, SheetWidth, SheetHeight, Key);
  std::vector<FontLabel> labels;
  PanelFrame(p);
  LeaveButtons(p, labels);
  KeywordRows(p);
  std::string error;
  if (!DrawFontLabels(p.Picture(), labels, error)) return writer.Refuse(name, error);
  // A fixed seed keeps the sample game's files the same from build to build.
  return writer.Write(name, TimFileOf(p.Picture(), 0x4E5F6071));
}

// The keyword file as the game reads it: Shift-JIS, every line ended by CR LF.
bool WriteKeywordFile(SampleWriter& writer) {
  const char* const name = "keyword.dat";
  const std::string path = std::string(LUME_SAMPLE_DIR) + "/keyword.txt";
  std::optional<std::vector<uint8_t>> text = platform::ReadWholeFile(path);
  if (!text) return writer.Refuse(name, "cannot read " + path);
  std::string lines(text->begin(), text->end());
  std::string file;
  for (size_t at = 0; at < lines.size();) {
    const size_t feed = lines.find('\n', at);
    const size_t end = feed == std::string::npos ? lines.size() : feed;
    std::optional<std::string> line = platform::EncodeShiftJis(lines.substr(at, end - at));
    if (!line) return writer.Refuse(name, "a line of " + path + " has no Shift-JIS form");
    file += *line + "\r\n";
    at = end + 1;
  }
  return writer.WriteText(name, file);
}

}  // namespace

bool WriteSampleKeywordScreen(SampleWriter& writer) {
  return WriteBackground(writer) && WriteSheet(writer) && WriteKeywordFile(writer);
}

}  // namespace lume::tools
