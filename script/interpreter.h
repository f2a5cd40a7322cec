// The interpreter: its state, the run loop and the wait states.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "script/package.h"

namespace lume::script {

// What the instruction just executed asks of the run loop.
enum class FrameEnd : uint8_t { None = 0, Frame = 1, Script = 2 };

// The numbers of `WaitState`: what the interpreter steps, frame after frame, before it executes
// its next instruction.
namespace wait {
enum State : int32_t {
  None = 0,
  Message = 1,
  Choice = 2,
  Map = 3,
  FadeInScene = 4,  // from `ScreenCanvases` 1 to the scene
  FadeToFill = 5,
  FadeToScene = 6,
  SlideIn = 7,
  SlideOut = 8,
  MosaicIn = 9,
  MosaicOut = 10,
  TickTarget = 11,
  Sprites = 12,
};
inline constexpr int32_t Count = 13;
}  // namespace wait

struct InterpreterState {
  // Offset of the next byte to read in the code image. `CodeSize` once the script ran off the
  // end of the image (or jumped outside it): the script has ended.
  uint32_t Ip = 0;
  // Offset of the opcode byte of the instruction being executed.
  uint32_t OpcodeOffset = 0;
  uint8_t CurrentOpcode = 0;
  uint8_t PreviousOpcode = 0;
  uint8_t LastOperandKind = 0;
  int32_t LastSwitchIndex = 0;

  // The script's variables; switch 0 is the day number. `ReturnOffset` is saved with them.
  std::array<int32_t, SwitchCount> Switches{};
  int32_t ReturnOffset = 0;
  int32_t RestartOffset = 0;

  int32_t WaitState = wait::None;
  int32_t TickTarget = 0;
  int32_t SkipMode = 0;
  // The control bar's auto mode: pages turn by themselves once the voice ended.
  int32_t AutoMode = 0;
  // The control bar's gauge toggle: the ten bars of switches 1..10 are drawn on the picture.
  int32_t GaugeVisible = 0;
  int32_t FirstRunFlag = 1;
  int32_t AnimationEnabled = 1;
  // The character number of the current voice, kept for a save game; -1 for none.
  int32_t RememberedSpeaker = -1;
  // The switch that receives the slot machine's result.
  int32_t SlotResultSwitch = 0;

  FrameEnd EndOfFrame = FrameEnd::None;
  // Instructions one frame may execute. A script that loops without ending its frame would
  // otherwise hold the program for ever (no window message, no input); past the budget the
  // frame ends and the next one goes on where it stopped.
  uint32_t InstructionBudget = 1u << 25;

  void reset();
};
extern InterpreterState Interpreter;

// The interpreter's part of the `--state` object: `WaitState`, `ip`, `switches` and `history`.
std::string StateJsonFields();

// Resets the interpreter's state for a package load (the instruction pointer goes to 0).
void ResetInterpreter();

// One frame of the interpreter: 1 while the script goes on, 0 when it ended ("~", or the code
// ran off the end of the image).
int RunScriptFrame();
// Steps the current wait state: 1 while it is busy, 0 when there is nothing to wait for.
int StepWaitState();
bool IsCurrentOpcode(uint8_t opcode);
// Sends the script to `label` from outside it (the debug label jump): the wait in progress is
// dropped and the next frame executes from the label's offset.
void ContinueAtLabel(int32_t label);
// The bounded draw of `GameRandom`: 0..n-1, or 0 without a draw when n <= 0.
int32_t RandomBelow(int32_t n);
// The switch watch of the debug tools sets this to hear of switch changes; null while nothing
// watches.
inline void (*SwitchWatch)(int32_t index) = nullptr;
// Tells the switch watch that a switch changed.
inline void NotifySwitchChanged(int32_t index) {
  if (SwitchWatch) SwitchWatch(index);
}

}  // namespace lume::script
