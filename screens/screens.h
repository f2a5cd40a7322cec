// The front-end screens: the title menu, the control bar beside the message window, the overlay
// that opens a screen over the game, and the screens reached from them. Each screen is a set-up
// function and a step function that the `GameMode` dispatcher calls (docs/screens.md).
#pragma once

#include <array>
#include <cstdint>

#include "save/save.h"

#include "screens/button_geometry.h"
#include "screens/buttons.h"

namespace lume::screens {

struct ScreensState {
  // The settings as the configuration screen edits them, until OK makes them the settings.
  std::array<int32_t, save::ConfigValueCount> ConfigEditCopy{};
  // The category the CG gallery and the event replay list show, 0..9: switching between the
  // two screens keeps it, for the whole run.
  int32_t ExtraCategory = 0;
  void reset();
};
extern ScreensState Screens;

// The button table and the screens' own state as at start-up.
void ResetState();

// The overlay: `EnterOverlay` keeps the game picture (`ScreenCanvases` 7) and its `GameMode`
// (`OverlayMode`) and pauses the sound channels; `LeaveOverlay` loads the parts sheet again, puts the picture
// and the mode back, rebuilds the control bar and resumes exactly the channels it paused.
void EnterOverlay();
void LeaveOverlay();
// Opening a screen (its set-up mode) over the game: a page being revealed is completed first,
// so the kept picture holds all of it. With `returnHere`, `ReturnMode` remembers the mode the
// screen was opened from. The input of this step is forgotten.
void OpenScreenOverGame(int32_t setUpMode, bool returnHere);
// Closing it: the overlay is left and, for a screen opened with `returnHere`, `GameMode`
// becomes `ReturnMode`. The click that closed it is forgotten.
void CloseScreenOverGame(bool toReturnMode);

// The control bar: built for every page (`ControlBarSetUp`), its buttons enabled as the game's
// state allows (`RefreshControlBar`), and stepped while a page is shown: 1 when it handled an
// input.
void ControlBarSetUp();
void RefreshControlBar();
int32_t ControlBarStep();
// Connects the message window to the control bar.
void ConnectControlBar();

void SetupSlotMachine();
void StepSlotMachine();
void SetupTitleMenu();
void StepTitleMenu();
void SetupLoadScreen();
void StepLoadScreen();
void SetupKeywordList();
void StepKeywordList();
void SetupSaveScreen();
void StepSaveScreen();
void SetupConfigScreen();
void StepConfigScreen();
void SetupGiftBox();
void StepGiftBox();
void SetupMusicRoom();
void StepMusicRoom();
void SetupCgMode();
void StepCgMode();
void SetupEventReplay();
void StepEventReplay();

}  // namespace lume::screens
