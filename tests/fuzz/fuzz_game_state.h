// The game's state for the targets that run scripts: put back to a fresh start before every
// input, and a few frames of the interpreter run on it.
#pragma once

#include <string>

#include "core/core.h"
#include "gfx/gfx.h"
#include "save/save.h"
#include "script/history.h"
#include "script/scene.h"
#include "script/script.h"

namespace lume::fuzz {

// A new game in `folder` (with a trailing '/'), with the random numbers seeded alike each time.
inline void ResetGameState(const std::string& folder) {
  core::Ticks.reset();
  core::Shell.reset();
  core::Shell.ProgramFolder = folder;
  core::Input.reset();
  core::SetGameRandomSeed(1);
  save::System.reset();
  script::Interpreter.reset();
  script::MessageWindow.reset();
  script::History.reset();
  script::Menu.reset();
  script::Scene.reset();
  gfx::WindowTint.reset();
  gfx::TransitionState.reset();
}

// Runs up to `frames` frames of the script with a budget of instructions each, a click released
// every other frame and no wait; it stops when the script leaves the game.
inline void RunFrames(int frames) {
  script::Interpreter.InstructionBudget = 4000;
  for (int frame = 0; frame < frames; ++frame) {
    core::Ticks.WaitCountdown = 0;
    core::Input.LeftReleased = frame % 2;
    if (!script::RunScriptFrame() && core::Shell.GameMode != 27) break;
  }
}

}  // namespace lume::fuzz
