// One pass of the mode dispatcher: hands the logic step to the screen that `GameMode` names.
#include "app/app.h"
#include "gfx/gfx.h"
#include "screens/screens.h"
#include "script/script.h"

namespace lume::app {
namespace {

// GameModes 3 and 14: a script package and the parts sheet are loaded afresh.
void ReloadPartsSheet() {
  gfx::LoadFile(gfx::PartsCanvas(), "sys\\ad_flame.tim");
  screens::SetButtonSheet(gfx::PartsCanvas());
}

void RunMode(int32_t mode, bool& passEnds) {
  switch (mode) {
    case 0:
      core::Shell.PopupMenuEnabled = 1;
      if (script::RunScriptFrame()) {
        passEnds = true;
      } else {
        core::Shell.GameMode = 3;
      }
      break;
    case 1: screens::SetupSlotMachine(); break;
    case 2: screens::StepSlotMachine(); break;
    case 3:
      script::LoadPackage("title\\title");
      ReloadPartsSheet();
      script::Interpreter.WaitState = 0;
      core::Shell.GameMode = 4;
      break;
    case 4:
      if (script::RunScriptFrame()) {
        passEnds = true;
      } else {
        core::Shell.GameMode = 5;
      }
      break;
    case 5: screens::SetupTitleMenu(); break;
    case 6: screens::StepTitleMenu(); break;
    case 8: screens::SetupLoadScreen(); break;
    case 9: screens::StepLoadScreen(); break;
    case 10: screens::SetupKeywordList(); break;
    case 11: screens::StepKeywordList(); break;
    case 12: screens::SetupSaveScreen(); break;
    case 13: screens::StepSaveScreen(); break;
    case 14:
      script::LoadGamePackage();
      ReloadPartsSheet();
      core::Shell.GameMode = 0;
      script::Interpreter.WaitState = 0;
      break;
    case 15: screens::SetupConfigScreen(); break;
    case 16: screens::StepConfigScreen(); break;
    case 17: screens::SetupGiftBox(); break;
    case 18: screens::StepGiftBox(); break;
    case 19: screens::SetupMusicRoom(); break;
    case 20: screens::StepMusicRoom(); break;
    case 23: screens::SetupCgMode(); break;
    case 24: screens::StepCgMode(); break;
    case 25: screens::SetupEventReplay(); break;
    case 26: screens::StepEventReplay(); break;
    case 27:
      core::Shell.PopupMenuEnabled = 1;
      script::RunScriptFrame();
      break;
    default:
      // 7, 21, 22 and anything outside 0..27: only the common steps run.
      break;
  }
}

}  // namespace

void ModeDispatcher() {
  core::Shell.MenuSaveEnabled = 0;
  int32_t waitState = script::Interpreter.WaitState;
  if (waitState != 2 && waitState != 3 && script::Interpreter.SkipMode && core::Input.LeftReleased) {
    core::Shell.SkipOffRequest = 1;
  }
  KeepInPlace();
  bool passEnds = false;
  RunMode(core::Shell.GameMode, passEnds);
  if (passEnds) return;
  if (core::Shell.GameMode != 0 && core::Shell.GameMode != 27) core::Shell.PopupMenuEnabled = 0;
}

}  // namespace lume::app
