// The slot list of the save and load screens: 20 rows of the 100 save slots, scrolled by the
// arrows, the wheel and the thumb.
#include "screens/slot_list.h"

#include <algorithm>
#include <cstdio>

#include "core/core.h"
#include "gfx/gfx.h"
#include "save/save.h"
#include "screens/button_geometry.h"
#include "screens/buttons.h"
#include "screens/screen_pictures.h"
#include "script/colour_settings.h"

namespace lume::screens {

SlotListState SlotList;

void SlotListState::reset() { *this = SlotListState{}; }

namespace {

// The colours DrawRow chooses from: the selected slot's colour wins over the used and empty
// colours.
constexpr uint32_t SelectedColour = 0x0000FF;
constexpr uint32_t EmptyColour = 0x8C8C8C;
constexpr uint32_t UsedColour = 0x000000;
// "%s日目" in the game's Shift-JIS.
constexpr const char* DayFormat = "%s\x93\xfa\x96\xda";

// The list's rows on the screen: row i's text at y = 62 + 22i; the pointer is over a row
// inside x 48..674, y 58..497.
constexpr int32_t RowHeight = 22;
// The bounds are inclusive, and the hovered row is (CursorY - 58) / 22, so y 80 gives row 1 and y
// 497 gives row 19.
constexpr int32_t ListLeft = 48;
constexpr int32_t ListRight = 674;
constexpr int32_t ListTop = 58;
constexpr int32_t ListBottom = 497;
// The thumb's top runs from 80 (first row 0) to 398 (first row 80).
constexpr int32_t ThumbHighest = 80;
constexpr int32_t ThumbLowest = 398;
// 318 pixels of thumb movement span every first row from 0 to LastFirstRow.
constexpr int32_t ThumbTravel = ThumbLowest - ThumbHighest;

// DragThumb adds the drag delta to this position, so the thumb's geometry must already hold its
// current top.
int32_t ThumbTop() { return GeometryOf(geometry::SlotThumb)->screen.y; }

// Restores the comment box from the sheet over the area that the save screen's click test covers
// (x 243..621, y 518..541), then writes the comment over it.
void DrawComment() {
  gfx::Blit(ButtonSheet(), gfx::MainCanvas(), 362, 468, 378, 24, 243, 518);
  gfx::DrawGridText(324, 523, TextOf(SlotList.Comment),
                    UsedColour, script::ColourSettings.ShadowColour());
}

// A slot whose Day is -1 is empty: only its number is drawn, in the empty colour.
void DrawRow(int32_t row) {
  const int32_t slot = SlotList.FirstRow + row;
  const save::SaveSlotInfo& info = save::System.SaveSlotTable[static_cast<size_t>(slot)];
  const int32_t y = row * RowHeight + 62;
  const bool used = info.Day != -1;
  const uint32_t colour = slot == SlotList.SelectedSlot ? SelectedColour : used ? UsedColour : EmptyColour;
  const uint32_t shadow = script::ColourSettings.ShadowColour();
  char text[64];
  std::snprintf(text, sizeof text, "%-3s.", gfx::FullWidthNumber(slot + 1));
  gfx::DrawGridText(52, y, text, colour, shadow);
  if (!used) return;
  // A damaged table can hold a negative day; it is shown as 0 rather than as nothing.
  std::snprintf(text, sizeof text, DayFormat, gfx::FullWidthNumber(std::max(info.Day, 0)));
  gfx::DrawGridText(137, y, text, colour, shadow);
  gfx::DrawGridText(291, y, TextOf(info.Label), colour, shadow);
  gfx::DrawGridText(429, y, TextOf(info.Comment), colour, shadow);
}

}  // namespace

// Redraw also covers the action buttons and the comment, so those are drawn again only when a step
// asks for it, while the list is drawn on every call.
void DrawSlotList(SlotScreen screen) {
  gfx::Canvas& main = gfx::MainCanvas();
  if (SlotList.Redraw) {
    SlotList.Redraw = 0;
    for (int32_t button : {Action, DropSelection, Back}) RedrawButton(button);
    if (screen == SlotScreen::Save) DrawComment();
  }
  // The list area is restored from the background layer, then the list frame is copied from the
  // sheet's top-left corner and the rows are written over it.
  gfx::Blit(gfx::LayerCanvas(10), main, 45, 54, 709, 450, 45, 54);
  gfx::Blit(ButtonSheet(), main, 0, 0, 701, 442, 49, 58);
  for (int32_t button : {ScrollUp, ScrollDown, Thumb}) RedrawButton(button);
  for (int32_t row = 0; row < SlotRows; ++row) DrawRow(row);
  if (SlotList.HoverRow != -1) {
    // The hover bar is keyed on pure green and sits one pixel above the row's band, so it covers
    // the row's text at y = 62 + 22 × row.
    gfx::BlitKeyed(ButtonSheet(), main, 0, 442, 679, 26, 48, SlotList.HoverRow * RowHeight + 57, 0, 255, 0);
  }
}

void PlaceThumb(SlotScreen screen) {
  // Maps the first row onto the thumb's travel with integer division: if LastFirstRow is 80, first
  // row 40 gives 40 × 318 / 80 + 80 = 239.
  SetThumbTop(std::clamp(SlotList.FirstRow * ThumbTravel / LastFirstRow + ThumbHighest, ThumbHighest, ThumbLowest));
  DrawSlotList(screen);
  UpdateButtons();
}

bool DragThumb(SlotScreen screen) {
  if (ButtonTable.DragDelta == 0) return false;
  const int32_t y = std::clamp(ThumbTop() + ButtonTable.DragDelta, ThumbHighest, ThumbLowest);
  SetThumbTop(y);
  // This is the inverse of PlaceThumb's mapping: a top of 239 gives (239 - 80) × 80 / 318 = 40
  // when LastFirstRow is 80.
  SlotList.FirstRow = (y - ThumbHighest) * LastFirstRow / ThumbTravel;
  DrawSlotList(screen);
  UpdateButtons();
  // Returning true tells the step function to skip the rest of its work while the thumb is
  // dragged.
  return true;
}

void SetUpSlotScreen(SlotScreen screen) {
  const bool save = screen == SlotScreen::Save;
  // FirstRow is not reset here, so the list reopens at the position where it was last left.
  SlotList.SelectedSlot = -1;
  SlotList.LastHoverRow = -1;
  // The comment and the action buttons are drawn with the first list.
  SlotList.Redraw = 1;
  gfx::Canvas& background = gfx::LayerCanvas(10);
  gfx::LoadFile(background, save ? "sys\\Save_bg.TIc" : "sys\\Load_bg.TIc");
  gfx::CopyPicture(background, gfx::MainCanvas());
  LoadButtonSheet("sys\\saveroad_parts2.TIM");
  core::Shell.GameMode = save ? core::mode::SaveScreen : core::mode::LoadScreen;
  ClearButtons();
  AddButton(geometry::SlotScrollUp, LayerBackground);
  AddButton(geometry::SlotScrollDown, LayerBackground);
  AddButton(save ? geometry::SlotSave : geometry::SlotLoad, LayerBackground);
  AddButton(geometry::SlotDrop, LayerBackground);
  AddButton(geometry::SlotBack, LayerBackground);
  AddButton(geometry::SlotThumb, LayerBackground);
  SetButtonEnabled(Action, false);
  SetButtonEnabled(DropSelection, false);
  DrawSlotList(screen);
  ButtonTable.DragButton = Thumb;
  PlaceThumb(screen);
  // Wheel input that is still pending is dropped, so it cannot scroll the new list.
  core::Input.WheelWord = 0;
}

void HoverAndPick(SlotScreen screen) {
  const core::InputState& input = core::Input;
  const bool overList =
      ListLeft <= input.CursorX && input.CursorX <= ListRight && ListTop <= input.CursorY && input.CursorY <= ListBottom;
  SlotList.HoverRow = overList ? (input.CursorY - ListTop) / RowHeight : -1;
  // The list is redrawn only when the hovered row changes, not on every step.
  if (SlotList.HoverRow != SlotList.LastHoverRow) SlotList.Redraw = 1;
  SlotList.LastHoverRow = SlotList.HoverRow;
  if (!input.LeftReleased || SlotList.HoverRow == -1) return;
  const int32_t slot = SlotList.FirstRow + SlotList.HoverRow;
  // The load screen does not let the player pick an empty slot.
  if (screen == SlotScreen::Load && save::System.SaveSlotTable[static_cast<size_t>(slot)].Day == -1) return;
  SlotList.SelectedSlot = slot;
  SlotList.Redraw = 1;
  SetButtonEnabled(Action, true);
  SetButtonEnabled(DropSelection, true);
}

int32_t WheelAsArrows(int32_t clicked) {
  // A wheel turn replaces any button click, and a turn down is checked first.
  if (core::Input.WheelDown) return ScrollDown;
  if (core::Input.WheelUp) return ScrollUp;
  return clicked;
}

void DropSelected(SlotScreen screen) {
  SlotList.SelectedSlot = -1;
  SlotList.Redraw = 1;
  SetButtonEnabled(Action, false);
  SetButtonEnabled(DropSelection, false);
  DrawSlotList(screen);
  UpdateButtons();
}

bool HandleListButton(SlotScreen screen, int32_t clicked) {
  switch (clicked) {
    case ScrollUp:
      if (SlotList.FirstRow > 0) --SlotList.FirstRow;
      PlaceThumb(screen);
      return true;
    case ScrollDown:
      // FirstRow stops where the last visible row shows the last slot, and the thumb is placed and
      // drawn again even when the row did not move.
      if (SlotList.FirstRow + SlotRows < save::SaveSlotCount) ++SlotList.FirstRow;
      PlaceThumb(screen);
      return true;
    case DropSelection:
      DropSelected(screen);
      return true;
    default:
      return false;
  }
}

}  // namespace lume::screens
