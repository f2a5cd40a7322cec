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

// The numbers of `GameMode` (and of `ReturnMode`, which holds one). A set-up mode builds its
// screen once and moves on to the running mode after it; a running mode runs its screen once per
// logic step until the screen changes `GameMode`. No screen or command sets 7, 21 or 22, and any
// number outside the table runs only the dispatcher's common steps.
namespace mode {
enum Number : int32_t {
  Game = 0,
  SlotMachineSetUp = 1,
  SlotMachine = 2,
  TitleLoad = 3,
  TitleScript = 4,
  TitleMenuSetUp = 5,
  TitleMenu = 6,
  LoadScreenSetUp = 8,
  LoadScreen = 9,
  KeywordListSetUp = 10,
  KeywordList = 11,
  SaveScreenSetUp = 12,
  SaveScreen = 13,
  NewGame = 14,
  ConfigScreenSetUp = 15,
  ConfigScreen = 16,
  GiftBoxSetUp = 17,
  GiftBox = 18,
  MusicRoomSetUp = 19,
  MusicRoom = 20,
  CgModeSetUp = 23,
  CgMode = 24,
  EventReplaySetUp = 25,
  EventReplay = 26,
  ExtraScript = 27,
};
inline constexpr int32_t Count = 28;
}  // namespace mode

// `ExtraKind`: which extra screen started the script running in `mode::ExtraScript`.
namespace extra {
enum Kind : int32_t { None = 0, GiftBox = 1, EventReplay = 2 };
}  // namespace extra

// Words the tick writes and other threads read: single atomic words, no ordering between them. Writing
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
  int32_t GameMode = mode::TitleLoad;
  int32_t ReturnMode = mode::Game;
  // The `GameMode` that a screen opened over the game (the overlay's screens, the slot machine)
  // gives back when it closes.
  int32_t OverlayMode = mode::Game;
  int32_t ExtraKind = extra::None;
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
  // The per-user copy of the game folder's layout that receives the files the program writes
  // when the game folder cannot be written (with a trailing separator); empty: the game folder.
  std::string UserFolder;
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

// The shell's words as at start-up, and `GameRandom` seeded with 0.
void ResetState();

// Forgets every pending and latched click, wheel turn and key, including the mouse messages
// still queued for the window.
void InputFlush();

}  // namespace lume::core
