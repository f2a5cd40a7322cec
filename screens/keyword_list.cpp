// The keyword list screen: twelve keyword rows and a leave button over "sys\keyword_BG.TIc",
// and the description of the keyword clicked in the translucent panel on the right.
#include <algorithm>

#include "core/core.h"
#include "gfx/gfx.h"
#include "screens/keyword_list.h"
#include "screens/screen_pictures.h"
#include "screens/screens.h"
#include "script/colour_settings.h"

namespace lume::screens {

KeywordListState KeywordList;

void KeywordListState::reset() {
  Table.Clear();
  Selected = -1;
}

namespace {

// The description panel on the screen; its frame is the same rectangle at the sheet's top left.
constexpr int32_t PanelX = 374;
constexpr int32_t PanelY = 117;
constexpr int32_t PanelWidth = 336;
constexpr int32_t PanelHeight = 394;
// The description's character at byte column c of panel line n goes to (393 + 8c, 149 + 19n); a
// panel line ends once a character reaches past column 37.
constexpr int32_t TextLeft = 393;
constexpr int32_t TextTop = 149;
constexpr int32_t ColumnWidth = 8;
constexpr int32_t PanelLineHeight = 19;
constexpr int32_t LastColumn = 37;
// A row's title, from the row's top-left corner.
constexpr int32_t TitleLeft = 47;
constexpr int32_t TitleTop = 7;
constexpr uint32_t TitleColour = gfx::ColourRef(240, 110, 130);
constexpr uint32_t DescriptionColour = gfx::ColourRef(255, 255, 255);

bool LeadByte(char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; }

// The frame's translucent area (the window tint's marker colour) darkens what is under it.
void DrawPanelFrame() {
  gfx::BlitKeyedTinted(ButtonSheet(), gfx::MainCanvas(), 0, 0, PanelWidth, PanelHeight, PanelX, PanelY, 0, 255, 0);
}

// The button table calls this after drawing a keyword row: its title, whatever the row's state.
void DrawKeywordTitle(int32_t row, int32_t x, int32_t y, int32_t /*state*/) {
  gfx::DrawShadowTextSmall(gfx::MainCanvas(), x + TitleLeft, y + TitleTop,
                           KeywordTitleOf(KeywordList.Table, row - FirstKeywordRow), TitleColour,
                           script::ColourSettings.ShadowColour());
}

// Each description line starts a new panel line and wraps after 38 bytes, a character at a time
// so that a two-byte character is never split: one that starts at column 37 stays on its line.
// Lines that run below the panel are drawn there too.
void DrawDescription(int32_t k) {
  gfx::Canvas& main = gfx::MainCanvas();
  gfx::Blit(gfx::LayerCanvas(10), main, PanelX, PanelY, PanelWidth, PanelHeight, PanelX, PanelY);
  DrawPanelFrame();
  const int32_t lines = std::clamp(KeywordList.Table.LineCounts[static_cast<size_t>(k)], 0, KeywordLineCount);
  int32_t panelLine = 0;
  for (int32_t i = 0; i < lines; ++i) {
    const std::string_view text = KeywordLineOf(KeywordList.Table, k, i);
    int32_t column = 0;
    for (size_t at = 0; at < text.size();) {
      // A lead byte that ends the line is drawn alone.
      const size_t bytes = std::min<size_t>(LeadByte(text[at]) ? 2 : 1, text.size() - at);
      gfx::DrawTextSmall(main, TextLeft + ColumnWidth * column, TextTop + PanelLineHeight * panelLine,
                         text.substr(at, bytes), DescriptionColour);
      at += bytes;
      column += static_cast<int32_t>(bytes);
      if (column > LastColumn) {
        ++panelLine;
        column = 0;
      }
    }
    ++panelLine;
  }
}

void SetKeywordRadioGroup() { SetRadioGroup(FirstKeywordRow, KeywordCount, KeywordList.Selected); }

}  // namespace

void SetupKeywordList() {
  LoadKeywordFile();
  KeywordList.Selected = -1;
  gfx::Canvas& background = gfx::LayerCanvas(10);
  gfx::LoadFile(background, "sys\\keyword_BG.TIc");
  gfx::CopyPicture(background, gfx::MainCanvas());
  LoadButtonSheet("sys\\key_ive_parts.TIM");
  DrawPanelFrame();
  core::Shell.GameMode = core::mode::KeywordList;
  ClearButtons();
  ButtonTable.ListRowDrawer = DrawKeywordTitle;
  AddButton(geometry::Keyword, LayerBackground);
  for (int32_t k = 0; k < KeywordCount; ++k) AddButton(geometry::KeywordRow + k, KeywordRow);
  SetKeywordRadioGroup();
  // The buttons are drawn at once, so the screen's first picture shows them.
  UpdateButtonsRestoring();
}

void StepKeywordList() {
  const int32_t clicked = UpdateButtonsRestoring();
  if (clicked == LeaveKeywords) {
    CloseScreenOverGame(true);
    return;
  }
  const int32_t k = clicked - FirstKeywordRow;
  if (k < 0 || k >= KeywordCount) return;
  // The chosen keyword's description, drawn again when it was already chosen.
  KeywordList.Selected = k;
  SetKeywordRadioGroup();
  DrawDescription(k);
}

}  // namespace lume::screens
