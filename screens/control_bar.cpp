// The control bar: thirteen small buttons beside the message window for the history, the voice,
// hiding the window, the screens over the game, quitting, and the skip, auto and gauge toggles.
#include "core/core.h"
#include "save/save.h"
#include "screens/screens.h"
#include "script/control_bar_calls.h"
#include "script/day_badge.h"
#include "script/history.h"
#include "script/script.h"
#include "sound/sound.h"

namespace lume::screens {
namespace {

// The buttons by their index in the table; the three toggles come after the ten others.
enum ControlButton : int32_t {
  HistoryBack = 0,
  VoiceReplay = 1,
  HistoryForward = 2,
  HistoryNewest = 3,
  HideWindow = 4,
  SaveButton = 5,
  LoadButton = 6,
  ConfigButton = 7,
  KeywordButton = 8,
  QuitButton = 9,
  SkipToggle = 10,
  AutoToggle = 11,
  GaugeToggle = 12,
};

bool InGame() { return core::Shell.GameMode == core::mode::Game; }

void SkipOff() {
  script::Interpreter.SkipMode = 0;
  SetButtonPicture(SkipToggle, geometry::SkipOff);
}

void AutoOff() {
  script::Interpreter.AutoMode = 0;
  SetButtonPicture(AutoToggle, geometry::AutoOff);
}

// After the history moved: the entry at the cursor in the window, the bar drawn again over it.
void ShowHistoryEntry() {
  script::DrawHistoryEntry();
  ActivateFirstButtons();
  UpdateButtons();
}

void PageForward(bool toNewest) {
  core::Input.KeyReturn = 0;
  sound::StopChannel(sound::VoiceChannel);
  if (toNewest) {
    while (script::HistoryForward()) {
    }
  } else {
    script::HistoryForward();
  }
  ShowHistoryEntry();
}

void ToggleSkip() {
  script::Interpreter.SkipMode = !script::Interpreter.SkipMode;
  if (!script::Interpreter.SkipMode) {
    SetButtonPicture(SkipToggle, geometry::SkipOff);
    return;
  }
  SetButtonPicture(SkipToggle, geometry::SkipOn);
  AutoOff();
  script::History.Table.Cursor = script::History.Table.Count - 1;
}

void ToggleAuto() {
  script::Interpreter.AutoMode = !script::Interpreter.AutoMode;
  if (!script::Interpreter.AutoMode) {
    SetButtonPicture(AutoToggle, geometry::AutoOff);
    return;
  }
  SetButtonPicture(AutoToggle, geometry::AutoOn);
  SkipOff();
}

void ToggleGauge() {
  script::Interpreter.GaugeVisible = !script::Interpreter.GaugeVisible;
  SetButtonPicture(GaugeToggle, script::Interpreter.GaugeVisible ? geometry::GaugeShown : geometry::GaugeHidden);
  script::DrawGauge(true);
}

// The button a key stands for, when its direction is possible; a click during skip mode turns
// skip mode off.
int32_t ApplyKeys(int32_t clicked) {
  core::InputState& input = core::Input;
  if (script::CanGoBack() && input.KeyLeft) clicked = HistoryBack;
  if (script::HasNewerEntries() && input.KeyRight) clicked = HistoryForward;
  if (input.KeySpace) clicked = HideWindow;
  if (core::Shell.SkipOffRequest) {
    clicked = SkipToggle;
    core::Shell.SkipOffRequest = 0;
  }
  input.KeySpace = 0;
  input.KeyLeft = 0;
  input.KeyRight = 0;
  return clicked;
}

}  // namespace

void ControlBarSetUp() {
  ClearButtons();
  for (int32_t record = 0; record < SkipToggle; ++record) AddButton(geometry::ControlBar + record, LayerBackground);
  AddButton(script::Interpreter.SkipMode ? geometry::SkipOn : geometry::SkipOff, LayerBackground);
  if (!script::CurrentMessageRead()) {
    // An unread message cannot be skipped (the refresh below shows the button disabled).
    script::Interpreter.SkipMode = 0;
    SetButtonPicture(SkipToggle, geometry::SkipOff);
    }
  AddButton(script::Interpreter.AutoMode ? geometry::AutoOn : geometry::AutoOff, LayerBackground);
  AddButton(script::Interpreter.GaugeVisible ? geometry::GaugeShown : geometry::GaugeHidden, LayerBackground);
  RefreshControlBar();
}

void RefreshControlBar() {
  const bool dayGiven = script::Interpreter.Switches[0] != 0;
  SetButtonEnabled(HistoryBack, script::CanGoBack());
  SetButtonEnabled(HistoryForward, script::HasNewerEntries());
  // The configuration allows skipping; an unread message is never skipped, so the button stays
  // disabled while one is shown.
  SetButtonEnabled(SkipToggle,
                   save::System.ConfigValues[save::ConfigSkipEnabled] != 0 && script::CurrentMessageRead());
  SetButtonEnabled(HistoryNewest, script::HasNewerEntries());
  SetButtonEnabled(VoiceReplay,
                   !sound::IsChannelPlaying(sound::VoiceChannel) && script::EntryHasVoice());
  SetButtonEnabled(SaveButton, InGame());
  SetButtonEnabled(AutoToggle, script::AtNewestEntry());
  SetButtonEnabled(GaugeToggle, dayGiven && InGame());
  SetButtonEnabled(KeywordButton, dayGiven);
  if (core::Shell.GameMode == core::mode::ExtraScript) {
    SetButtonEnabled(SaveButton, false);
    SetButtonEnabled(LoadButton, false);
  }
  if (!InGame()) SetButtonEnabled(GaugeToggle, false);
}

int32_t ControlBarStep() {
  RefreshControlBar();
  const int32_t clicked = ApplyKeys(UpdateButtons());
  switch (clicked) {
    case HistoryBack:
      sound::StopChannel(sound::VoiceChannel);
      AutoOff();
      SkipOff();
      script::RevealAll();
      script::HistoryBack();
      SetButtonEnabled(AutoToggle, script::AtNewestEntry());
      ShowHistoryEntry();
      return 1;
    case VoiceReplay:
      script::ReplayEntryVoice();
      return 1;
    case HistoryForward:
      PageForward(false);
      return 1;
    case HistoryNewest:
      PageForward(true);
      return 1;
    case HideWindow:
      script::HideMessageWindow();
      return 1;
    case SaveButton:
      if (InGame()) OpenScreenOverGame(core::mode::SaveScreenSetUp, true);
      return 1;
    case LoadButton:
      OpenScreenOverGame(core::mode::LoadScreenSetUp, true);
      return 1;
    case ConfigButton:
      OpenScreenOverGame(core::mode::ConfigScreenSetUp, false);
      return 1;
    case KeywordButton:
      OpenScreenOverGame(core::mode::KeywordListSetUp, true);
      return 1;
    case QuitButton:
      if (core::ExitConfirmation()) core::Shell.QuitRequested = 1;
      return 1;
    case SkipToggle:
      ToggleSkip();
      return 1;
    case AutoToggle:
      ToggleAuto();
      return 1;
    case GaugeToggle:
      ToggleGauge();
      return 1;
    default:
      return 0;
  }
}

void ConnectControlBar() { script::ControlBar = {ControlBarSetUp, ControlBarStep}; }

}  // namespace lume::screens
