// One pass of the mode dispatcher: hands the logic step to the screen that `GameMode` names.
#include <array>

#include "app/app.h"
#include "gfx/gfx.h"
#include "screens/screens.h"
#include "script/script.h"

namespace lume::app {
namespace {

// What a GameMode runs in one pass: true when the pass ends there (a script that goes on keeps
// the pop-up menu as it is).
using ModeRun = bool (*)();

// A screen's set-up or step.
template <void (*run)()>
bool Screen() {
  run();
  return false;
}

// A script package and the parts sheet are loaded afresh.
void LoadPackageAndPartsSheet(bool titlePackage) {
  if (titlePackage) {
    script::LoadPackage("title\\title");
  } else {
    script::LoadGamePackage();
  }
  gfx::LoadFile(gfx::PartsCanvas(), "sys\\ad_flame.tim");
  screens::SetButtonSheet(gfx::PartsCanvas());
}

bool RunGame() {
  core::Shell.PopupMenuEnabled = 1;
  if (script::RunScriptFrame()) return true;
  core::Shell.GameMode = core::mode::TitleLoad;
  return false;
}

bool LoadTitle() {
  LoadPackageAndPartsSheet(true);
  script::Interpreter.WaitState = script::wait::None;
  core::Shell.GameMode = core::mode::TitleScript;
  return false;
}

bool RunTitleScript() {
  if (script::RunScriptFrame()) return true;
  core::Shell.GameMode = core::mode::TitleMenuSetUp;
  return false;
}

bool StartNewGame() {
  LoadPackageAndPartsSheet(false);
  core::Shell.GameMode = core::mode::Game;
  script::Interpreter.WaitState = script::wait::None;
  return false;
}

// The script's end changes `GameMode` itself ("X"), so the result is not looked at.
bool RunExtraScript() {
  core::Shell.PopupMenuEnabled = 1;
  script::RunScriptFrame();
  return false;
}

struct ModeEntry {
  int32_t mode;
  ModeRun run;
};

// Every GameMode that does something; the screens fill in their set-up and step functions.
constexpr ModeEntry ModeEntries[] = {
    {core::mode::Game, RunGame},
    {core::mode::SlotMachineSetUp, Screen<screens::SetupSlotMachine>},
    {core::mode::SlotMachine, Screen<screens::StepSlotMachine>},
    {core::mode::TitleLoad, LoadTitle},
    {core::mode::TitleScript, RunTitleScript},
    {core::mode::TitleMenuSetUp, Screen<screens::SetupTitleMenu>},
    {core::mode::TitleMenu, Screen<screens::StepTitleMenu>},
    {core::mode::LoadScreenSetUp, Screen<screens::SetupLoadScreen>},
    {core::mode::LoadScreen, Screen<screens::StepLoadScreen>},
    {core::mode::KeywordListSetUp, Screen<screens::SetupKeywordList>},
    {core::mode::KeywordList, Screen<screens::StepKeywordList>},
    {core::mode::SaveScreenSetUp, Screen<screens::SetupSaveScreen>},
    {core::mode::SaveScreen, Screen<screens::StepSaveScreen>},
    {core::mode::NewGame, StartNewGame},
    {core::mode::ConfigScreenSetUp, Screen<screens::SetupConfigScreen>},
    {core::mode::ConfigScreen, Screen<screens::StepConfigScreen>},
    {core::mode::GiftBoxSetUp, Screen<screens::SetupGiftBox>},
    {core::mode::GiftBox, Screen<screens::StepGiftBox>},
    {core::mode::MusicRoomSetUp, Screen<screens::SetupMusicRoom>},
    {core::mode::MusicRoom, Screen<screens::StepMusicRoom>},
    {core::mode::CgModeSetUp, Screen<screens::SetupCgMode>},
    {core::mode::CgMode, Screen<screens::StepCgMode>},
    {core::mode::EventReplaySetUp, Screen<screens::SetupEventReplay>},
    {core::mode::EventReplay, Screen<screens::StepEventReplay>},
    {core::mode::ExtraScript, RunExtraScript},
};

// The entries by mode number; null for 7, 21 and 22, which run only the common steps.
constexpr std::array<ModeRun, core::mode::Count> ModeTable = [] {
  std::array<ModeRun, core::mode::Count> table{};
  for (const ModeEntry& entry : ModeEntries) table[static_cast<size_t>(entry.mode)] = entry.run;
  return table;
}();

}  // namespace

void ModeDispatcher() {
  core::Shell.MenuSaveEnabled = 0;
  int32_t waitState = script::Interpreter.WaitState;
  if (waitState != script::wait::Choice && waitState != script::wait::Map && script::Interpreter.SkipMode &&
      core::Input.LeftReleased) {
    core::Shell.SkipOffRequest = 1;
  }
  KeepInPlace();
  const int32_t mode = core::Shell.GameMode;
  // A number outside the table runs only the common steps.
  const ModeRun run = mode >= 0 && mode < core::mode::Count ? ModeTable[static_cast<size_t>(mode)] : nullptr;
  if (run && run()) return;
  if (core::Shell.GameMode != core::mode::Game && core::Shell.GameMode != core::mode::ExtraScript) {
    core::Shell.PopupMenuEnabled = 0;
  }
}

}  // namespace lume::app
