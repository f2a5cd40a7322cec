// What the save and load screens share: the list of the 100 save slots, 20 rows at a time, with
// its scroll arrows and thumb, the hover and pick of a row, and the screens' common set-up and
// buttons (local to screens/).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lume::screens {

inline constexpr int32_t SlotRows = 20;
inline constexpr int32_t LastFirstRow = 80;
// The comment is kept in 40 bytes; the editor takes at most 36 characters of it.
inline constexpr int32_t CommentBytes = 40;
inline constexpr int32_t CommentCharacters = 36;

// The buttons of both screens by their index in the table.
enum SlotListButton : int32_t { ScrollUp = 0, ScrollDown = 1, Action = 2, DropSelection = 3, Back = 4, Thumb = 5 };

enum class SlotScreen { Save, Load };

// A zero-terminated text of a table; one that fills its record ends there.
template <size_t Size>
std::string_view TextOf(const std::array<char, Size>& text) {
  return {text.data(), strnlen(text.data(), Size)};
}

struct SlotListState {
  // The slot in the top row, 0..80; the screens reopen where they were left.
  int32_t FirstRow = 0;
  int32_t SelectedSlot = -1;
  // The list row under the pointer (0..19) and the one of the previous step; -1 for none.
  int32_t HoverRow = -1;
  int32_t LastHoverRow = -1;
  int32_t Redraw = 0;
  // The save screen's comment, Shift-JIS and zero-terminated; kept for the whole run.
  std::array<char, CommentBytes> Comment{};
  void reset();
};
extern SlotListState SlotList;

// The set-up both screens share: the background and the parts sheet, the six buttons, the thumb
// at the first row, and the wheel's turns not yet taken forgotten.
void SetUpSlotScreen(SlotScreen screen);
// Draws the list (and, after a change, the comment and action buttons) on `MainCanvas`.
void DrawSlotList(SlotScreen screen);
// Puts the thumb where the first row says, then draws the list and the buttons.
void PlaceThumb(SlotScreen screen);
// The thumb dragged by this step's movement: the first row follows it. True when it moved.
bool DragThumb(SlotScreen screen);
// The row under the pointer, and a row clicked: the load screen picks only a used slot.
void HoverAndPick(SlotScreen screen);
// The wheel as the arrows: the button index it stands for, else `clicked`.
int32_t WheelAsArrows(int32_t clicked);
// The list buttons both screens handle alike (the arrows and dropping the selection); true when
// `clicked` was one of them.
bool HandleListButton(SlotScreen screen, int32_t clicked);
// Drops the selection and redraws the list.
void DropSelected(SlotScreen screen);

}  // namespace lume::screens
