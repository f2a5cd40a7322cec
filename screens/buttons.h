// The screen buttons: one table of rectangular picture buttons that every screen and the
// in-game control bar share. A screen clears the table, adds its buttons from the geometry table
// (button_geometry.h), and calls one of the updates once per logic step; the update moves each
// button between its normal, hover, pressed and disabled pictures, redraws only buttons whose
// state changed, and reports the clicked one.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/canvas.h"

namespace lume::screens {

inline constexpr int ButtonRecordCount = 64;
// The table holds at most this many buttons: an `AddButton` beyond it does nothing.
inline constexpr int MaxButtons = 63;

// Button states; `DrawnNothing` forces the next update to draw the button.
enum ButtonState : int32_t { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3, DrawnNothing = 4 };

// How `DrawButton` restores the background: from `LayerCanvases` 10 (kinds 0 to 2; kinds 1 and
// 2 then let the list screen draw the row's text) or from `ScreenCanvases` 3 (kind 3).
enum ButtonKind : int32_t { LayerBackground = 0, KeywordRow = 1, EventRow = 2, SceneBackground = 3 };

// One record of the table, as a save game stores it: six little-endian 32-bit fields. The
// geometry is its number in the program's geometry table, so a restored record names the same
// geometry.
struct ButtonRecord {
  int32_t active = 0;
  int32_t kind = 0;
  int32_t spare = 0;
  int32_t restState = Normal;  // Normal, Pressed (a chosen option) or Disabled
  int32_t drawnState = Normal;
  int32_t geometry = 0;
};
static_assert(sizeof(ButtonRecord) == 24);

struct ButtonTableState {
  std::array<ButtonRecord, ButtonRecordCount> Records{};
  int32_t Count = 0;
  // The button whose vertical drag is tracked (-1: none), the last cursor y of the drag (-1:
  // none) and this step's movement of the drag.
  int32_t DragButton = -1;
  int32_t DragAnchor = -1;
  int32_t DragDelta = 0;
  // The canvas the pictures come from; `PartsCanvas` when null.
  gfx::Canvas* Sheet = nullptr;
  // How kinds 1 and 2 draw their row's text over the button: the list screen's drawer with the
  // row's index, its screen position and the drawn state.
  void (*ListRowDrawer)(int32_t row, int32_t x, int32_t y, int32_t state) = nullptr;
  void reset();
};
extern ButtonTableState ButtonTable;

void SetButtonSheet(gfx::Canvas& sheet);
gfx::Canvas& ButtonSheet();

void ClearButtons();
// Adds a button with the geometry of that number; nothing when the table is full or the number
// names no geometry.
void AddButton(int32_t geometry, int32_t kind);
void SetButtonEnabled(int32_t index, bool on);
void SetButtonPicture(int32_t index, int32_t geometry);
// A radio group: of the `count` buttons from index `first`, the chosen one (0 for the first) rests
// shown pressed and the others rest normal; a `chosen` outside the group chooses none. Only the
// rest states change: the next update draws each button whose picture no longer matches.
void SetRadioGroup(int32_t first, int32_t count, int32_t chosen);
// The control bar's buttons (the first 17 records) take part in the updates again.
void ActivateFirstButtons();
// Every button is drawn again by the next update.
void RedrawAllButtons();
// That button is drawn again by the next update (a disabled one in its disabled picture).
void RedrawButton(int32_t index);

// The updates: the index of the last button under the cursor on which the report edge happened
// this step (the left button's release; its press for `UpdateButtonsOnPress`), or -1.
// `UpdateButtons` draws the pictures over what `MainCanvas` holds; the other two restore the
// background first (`DrawButton`).
int32_t UpdateButtons();
int32_t UpdateButtonsRestoring();
int32_t UpdateButtonsOnPress();
void DrawButton(int32_t index);

}  // namespace lume::screens
