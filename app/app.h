// The application shell: the frame loop and the tick, the mode dispatcher, the input poll, the
// main window and its display. The words it shares with every screen are in core/.
#pragma once

#include <cstdint>
#include <optional>

#include "core/core.h"
#include "platform/headless_options.h"

namespace lume::app {

// The frame loop's own state: the `GameMode` its trace last reported, the change count of
// `MainCanvas` when the display last took its picture (none before the first), and whether the
// coming ticks' steps would change nothing until a message comes (see FrameStep).
struct FrameLoopState {
  int32_t TracedGameMode = core::mode::TitleLoad;
  std::optional<uint64_t> ShownCanvasChanges;
  bool WaitsForInputOnly = false;
  void reset();
};
extern FrameLoopState FrameLoop;

// The state of every folder as at start-up, for a run that starts afresh in the same process
// (tests): the shell's words, the graphics, sound, system-file and script tables, and the frame
// loop. Fonts, the sound device and the music stream have their own create and release calls.
void ResetGameState();

// Frame loop ------------------------------------------------------------------------------------
void FrameTick(uint32_t timerId);
// One logic step and its presentation: 0 to go on, negative to end the program.
int FrameStep();
void ModeDispatcher();
// Runs the message loop until the quit message; returns its exit code, or -1 after a fatal
// presentation failure.
int RunMessageLoop();

// Input -------------------------------------------------------------------------------------------
void InputPoll();

// Main window and display ------------------------------------------------------------------------
int PresentMainCanvas();
// What the window shows of `MainCanvas`: its picture, or black while it holds none.
platform::FrameView MainCanvasView();
void ApplyFullScreenSetting();
bool SwitchFullScreen(bool on);
void CoverScreen();
void KeepInPlace();
void ActivationChange(int32_t lowWord);

}  // namespace lume::app
