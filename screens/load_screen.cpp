// The load screen: the slot list, and the picked slot's game restored in place of the running
// one.
#include "core/core.h"
#include "save/save.h"
#include "save/save_game.h"
#include "screens/screens.h"
#include "screens/slot_list.h"
#include "script/interpreter.h"
#include "script/message.h"
#include "sound/sound.h"

namespace lume::screens {
namespace {

constexpr SlotScreen Screen = SlotScreen::Load;

// The restored game goes on with the voice of the speaker it had. A slot that cannot be read
// leaves the player on this screen with the game as it was.
void LoadSelectedSlot() {
  save::SaveReadFlags();
  if (!save::RestoreGame(SlotList.SelectedSlot)) return;
  const int32_t speaker = script::Interpreter.RememberedSpeaker;
  script::MessageWindow.CurrentSpeaker = speaker;
  sound::SetVoiceCharacter(save::System.ConfigValues, speaker);
  core::InputFlush();
}

void GoBack() {
  if (core::Shell.ReturnMode != core::mode::TitleLoad) LeaveOverlay();
  core::Shell.GameMode = core::Shell.ReturnMode;
  core::InputFlush();
}

}  // namespace

void SetupLoadScreen() { SetUpSlotScreen(Screen); }

void StepLoadScreen() {
  int32_t clicked = UpdateButtons();
  if (DragThumb(Screen)) return;
  HoverAndPick(Screen);
  if (SlotList.Redraw) {
    DrawSlotList(Screen);
    UpdateButtons();
    return;
  }
  clicked = WheelAsArrows(clicked);
  if (HandleListButton(Screen, clicked)) return;
  if (clicked == Action) {
    LoadSelectedSlot();
  } else if (clicked == Back) {
    GoBack();
  }
}

}  // namespace lume::screens
