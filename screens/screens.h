// The front-end screens: each is a set-up function and a step function chosen by `GameMode`.
#pragma once

#include "gfx/canvas.h"

namespace lume::screens {

// A screen opened over the game: keeps the game picture and pauses the sound channels.
void EnterOverlay();

// The picture the button table draws its buttons from.
void SetButtonSheet(gfx::Canvas& sheet);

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
