// The application shell: the tick and its countdowns, the per-step input, the window flags,
// `GameMode` and the other process-wide words that every screen reads and writes, and the
// shell's services (error box, interruption question, file test, `GameRandom`).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/headless_options.h"

namespace lume::app {

inline constexpr int CellSlotCount = 52;

// Words shared with the ticker thread: single atomic words, no ordering between them. Writing
// a countdown n means: n ticks from now.
struct TickState {
  std::atomic<int32_t> TickPending{0};
  std::atomic<uint32_t> TickCounter{0};
  std::atomic<int32_t> WaitCountdown{0};
  std::atomic<int32_t> MessageCountdown{0};
  std::array<std::atomic<int32_t>, CellSlotCount> CellCountdowns{};
  uint32_t TimerId = 0;
  void reset();
};
extern TickState Ticks;

// The shell's words, read and written by the screens.
struct ShellState {
  int32_t GameMode = 3;
  int32_t ReturnMode = 0;
  int32_t ExtraKind = 0;
  int32_t SkipPresent = 0;
  int32_t QuitRequested = 0;
  int32_t WindowActive = 0;
  int32_t WindowFocused = 0;
  int32_t DialogShown = 0;
  int32_t PopupMenuEnabled = 0;
  int32_t MenuSaveEnabled = 0;
  int32_t SkipOffRequest = 0;
  int32_t DebugMode = 0;
  int32_t FullScreenState = 0;
  int32_t HasPresented = 0;
  int32_t MusicPausedByDeactivation = 0;
  std::string ProgramFolder;  // with a trailing separator
  void reset();
};
extern ShellState Shell;

// Pending input, recorded by the window procedure, and the per-step input that `InputPoll`
// makes from it once per logic step.
struct InputState {
  int32_t LeftDownPending = 0;
  int32_t LeftUpPending = 0;
  int32_t RightDownPending = 0;
  int32_t RightUpPending = 0;
  int32_t WheelWord = 0;

  uint8_t LeftPressed = 0;
  uint8_t LeftReleased = 0;
  uint8_t RightReleased = 0;
  int32_t LeftHeld = 0;
  int32_t RawCursorX = 0;
  int32_t RawCursorY = 0;
  int32_t CursorX = 0;
  int32_t CursorY = 0;
  int32_t WheelDown = 0;
  int32_t WheelUp = 0;

  int32_t KeyReturn = 0;
  int32_t KeySpace = 0;
  int32_t KeyLeft = 0;
  int32_t KeyRight = 0;
  void reset();
};
extern InputState Input;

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
void InputFlush();
bool ExitConfirmation();

// GameRandom --------------------------------------------------------------------------------------
uint32_t GameRandomNext();
uint32_t GameRandomBelow(int32_t bound);
uint32_t GameRandomSeed();
void SetGameRandomSeed(uint32_t seed);

// Shell services ----------------------------------------------------------------------------------
void ErrorBox(const std::string& text, const std::string& caption);
// Shows the question with the caption "中断しますか?"; Yes ends the program. `text` is UTF-8.
void InterruptionQuestion(const std::string& text);
// True when the file (relative to the game folder) can be opened for binary reading.
bool FileExistsTest(const std::string& name);
// `ProgramFolder` followed by `name`: the full path of a data file, as the system names it.
std::string DataPath(const std::string& name);

// Main window and display ------------------------------------------------------------------------
int PresentMainCanvas();
// What the window shows of `MainCanvas`: its picture, or black while it holds none.
platform::FrameView MainCanvasView();
void ApplyFullScreenSetting();
bool SwitchFullScreen(bool on);
void CoverScreen();
void KeepInPlace();
void ActivationChange(int32_t lowWord);
void LeaveFullScreenForProgram();
void ReenterFullScreenAfterProgram();

}  // namespace lume::app
