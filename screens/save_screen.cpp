// The save screen: the slot list, a comment the player types, and saving the running game into
// the picked slot.
#include <optional>
#include <string>

#include "core/core.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "save/save.h"
#include "save/save_game.h"
#include "screens/screens.h"
#include "screens/slot_list.h"
#include "script/interpreter.h"
#include "script/message.h"

namespace lume::screens {
namespace {

constexpr SlotScreen Screen = SlotScreen::Save;

// The labels of a save made at a choice or at a map menu, in the game's Shift-JIS: "選択肢直前"
// and "移動先選択直前".
constexpr std::string_view AtChoiceLabel = "\x91\x49\x91\xf0\x8e\x88\x92\xbc\x91\x4f";
constexpr std::string_view AtMapMenuLabel = "\x88\xda\x93\xae\x90\xe6\x91\x49\x91\xf0\x92\xbc\x91\x4f";
constexpr size_t LabelColumns = 16;

bool LeadByte(unsigned char c) { return c >= 0x80; }

// Copies as much of `text` as fits with its terminating zero, never half a two-byte character.
template <size_t Size>
void CopyShiftJis(std::array<char, Size>& to, std::string_view text) {
  to.fill(0);
  size_t length = 0;
  while (length < text.size()) {
    const size_t step = LeadByte(static_cast<unsigned char>(text[length])) ? 2 : 1;
    if (length + step > Size - 1 || length + step > text.size()) break;
    length += step;
  }
  text.copy(to.data(), length);
}

std::string Centred(std::string_view label) {
  const size_t spaces = label.size() < LabelColumns ? (LabelColumns - label.size()) / 2 : 0;
  return std::string(spaces, ' ') + std::string(label);
}

// The label of a save: where the story waits, else who speaks.
std::string SaveLabel() {
  if (script::IsCurrentOpcode('2')) return Centred(AtChoiceLabel);
  if (script::IsCurrentOpcode('b')) return Centred(AtMapMenuLabel);
  return std::string(TextOf(script::MessageWindow.Speaker));
}

// The typed comment in Shift-JIS, at most 36 bytes: characters without a Shift-JIS form are left
// out, and a two-byte character that would pass the limit ends the comment.
std::string CommentBytesOf(const std::string& typed) {
  std::string bytes;
  for (size_t at = 0; at < typed.size();) {
    const auto lead = static_cast<unsigned char>(typed[at]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    std::optional<std::string> encoded = platform::EncodeShiftJis(typed.substr(at, length));
    at += length;
    if (!encoded) continue;
    if (bytes.size() + encoded->size() > static_cast<size_t>(CommentCharacters)) break;
    bytes += *encoded;
  }
  return bytes;
}

// The one-line editor over the comment box; true when the player confirmed it.
bool EditComment() {
  core::Shell.DialogShown = 1;
  std::optional<std::string> typed = platform::EditTextInPlace("IDD_DIALOG_COMMENT", platform::DecodeShiftJis(TextOf(SlotList.Comment)),
                                                               320, 518, 300, 24, CommentCharacters);
  core::Shell.DialogShown = 0;
  if (!typed) return false;
  CopyShiftJis(SlotList.Comment, CommentBytesOf(*typed));
  return true;
}

bool InCommentBox(const core::InputState& input) {
  return 243 <= input.CursorX && input.CursorX <= 621 && 518 <= input.CursorY && input.CursorY <= 541;
}

// Saves into the picked slot. The slot's entry in the list changes only when the file was
// written; the read messages and unlocked tables are kept either way.
void SaveIntoSelectedSlot() {
  const int32_t slot = SlotList.SelectedSlot;
  if (slot < 0 || slot >= save::SaveSlotCount) return;
  save::SaveSlotInfo entry = save::System.SaveSlotTable[static_cast<size_t>(slot)];
  entry.Day = script::Interpreter.Switches[0];
  CopyShiftJis(entry.Label, SaveLabel());
  CopyShiftJis(entry.Comment, TextOf(SlotList.Comment));
  if (save::SaveGame(slot)) {
    save::System.SaveSlotTable[static_cast<size_t>(slot)] = entry;
    save::WriteSlotTable();
  }
  save::SaveReadFlags();
  save::SaveUnlockTables();
}

}  // namespace

void SetupSaveScreen() { SetUpSlotScreen(Screen); }

void StepSaveScreen() {
  int32_t clicked = UpdateButtons();
  const core::InputState& input = core::Input;
  if (InCommentBox(input)) {
    if (input.LeftReleased && EditComment()) {
      SlotList.Redraw = 1;
      DrawSlotList(Screen);
      UpdateButtons();
    }
    return;
  }
  if (DragThumb(Screen)) return;
  if (SlotList.Redraw) {
    DrawSlotList(Screen);
    UpdateButtons();
    return;
  }
  HoverAndPick(Screen);
  clicked = WheelAsArrows(clicked);
  if (HandleListButton(Screen, clicked)) return;
  if (clicked == Action) {
    SaveIntoSelectedSlot();
    DropSelected(Screen);
  } else if (clicked == Back) {
    CloseScreenOverGame(true);
  }
}

}  // namespace lume::screens
