// The music room's pictures: the list is drawn once into the clean screens (`ScreenCanvases` 3
// and 0); each step copies rectangles back from them and keys the bars and digits of the button
// sheet over them.
#include <string>

#include "gfx/gfx.h"
#include "screens/buttons.h"
#include "screens/music_room.h"
#include "script/colour_settings.h"

namespace lume::screens {
namespace {

constexpr uint32_t ListColour = gfx::ColourRef(240, 110, 130);
constexpr uint32_t DescriptionColour = gfx::ColourRef(255, 255, 255);

// Rows 0..9 fill the left column and 10..13 the right one, 32 pixels apart.
constexpr int32_t RowsPerColumn = 10;
constexpr int32_t RowPitch = 32;
int32_t RowOffset(int32_t k) { return RowPitch * (k % RowsPerColumn); }
bool RightColumn(int32_t k) { return k >= RowsPerColumn; }

// The sheet's pictures: the bars (chosen, hovered), the digits 1..9 then 0, and the colon.
constexpr int32_t BarWidth = 319;
constexpr int32_t BarHeight = 36;
constexpr int32_t ChosenBarTop = 0;
constexpr int32_t HoverBarTop = 36;
constexpr int32_t DigitsTop = 72;
constexpr int32_t DigitWidth = 22;
constexpr int32_t DigitHeight = 21;
constexpr int32_t ColonX = 220;
constexpr int32_t ColonWidth = 14;

// The clean screen's rectangles that the steps copy back.
struct Area {
  int32_t x, y, w, h;
};
constexpr Area ListArea{56, 54, 696, 334};
constexpr Area DescriptionArea{26, 440, 750, 99};
constexpr Area TimeArea{28, 408, 112, 30};

void CopyBack(const gfx::Canvas& clean, const Area& area) {
  gfx::Blit(clean, gfx::MainCanvas(), area.x, area.y, area.w, area.h, area.x, area.y);
}

void Text(int32_t x, int32_t y, std::string_view text, uint32_t colour) {
  gfx::DrawGridTextMedium(x, y, text, colour, script::ColourSettings.ShadowColour());
}

void SheetPicture(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y) {
  gfx::BlitKeyed(ButtonSheet(), gfx::MainCanvas(), sx, sy, w, h, x, y, 0, 255, 0);
}

void DrawBar(int32_t k, int32_t sheetTop) {
  SheetPicture(0, sheetTop, BarWidth, BarHeight, RightColumn(k) ? 423 : 58, 57 + RowOffset(k));
}

void DrawDigit(int32_t digit, int32_t x) {
  const int32_t sourceX = digit == 0 ? DigitWidth * 9 : DigitWidth * (digit - 1);
  SheetPicture(sourceX, DigitsTop, DigitWidth, DigitHeight, x, 413);
}

}  // namespace

void DrawTrackList() {
  for (int32_t k = 0; k < TrackCount; ++k) {
    const int32_t y = 64 + RowOffset(k);
    Text(RightColumn(k) ? 425 : 60, y, std::string(gfx::FullWidthNumber2(k + 1)) + ".", ListColour);
    Text(RightColumn(k) ? 499 : 134, y, TrackTitleOf(MusicRoom.Tracks, k), ListColour);
  }
}

void DrawTrackDescription(int32_t k) {
  CopyBack(gfx::ScreenCanvas(0), DescriptionArea);
  // The row holds at most one line feed, which starts the second line.
  const std::string_view text = TrackDescriptionOf(MusicRoom.Tracks, k);
  const size_t feed = text.find('\n');
  Text(72, 455, text.substr(0, feed), DescriptionColour);
  if (feed != std::string_view::npos) Text(72, 488, text.substr(feed + 1), DescriptionColour);
}

void RedrawTrackList() {
  CopyBack(gfx::ScreenCanvas(3), ListArea);
  if (MusicRoom.SelectedTrack >= 0) DrawBar(MusicRoom.SelectedTrack, ChosenBarTop);
  if (MusicRoom.HoveredTrack >= 0) DrawBar(MusicRoom.HoveredTrack, HoverBarTop);
}

// The time is taken as an unsigned count, as the tick counter is one, and past 99 minutes the
// minutes go round from 00 again, so every digit is one of the sheet's ten.
void DrawShownTime() {
  const uint32_t seconds = static_cast<uint32_t>(MusicRoom.ShownTime) / 30;
  const uint32_t minutes = seconds / 60 % 100;
  const uint32_t rest = seconds % 60;
  CopyBack(gfx::ScreenCanvas(3), TimeArea);
  DrawDigit(static_cast<int32_t>(minutes / 10), 32);
  DrawDigit(static_cast<int32_t>(minutes % 10), 54);
  SheetPicture(ColonX, DigitsTop, ColonWidth, DigitHeight, 76, 413);
  DrawDigit(static_cast<int32_t>(rest / 10), 90);
  DrawDigit(static_cast<int32_t>(rest % 10), 112);
}

}  // namespace lume::screens
