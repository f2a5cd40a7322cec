// The shell's shared words: the tick and its countdowns, the per-step input, `GameMode` and the
// other flags that every screen and the interpreter read and write. The application shell owns
// them (it runs the tick, records the input and dispatches on `GameMode`); they live here, below
// every folder that reads them.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace lume::core {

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

// Pending input, recorded by the window procedure, and the per-step input that the shell's
// input poll makes from it once per logic step.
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

// Forgets every pending and latched click, wheel turn and key, including the mouse messages
// still queued for the window.
void InputFlush();

}  // namespace lume::core
