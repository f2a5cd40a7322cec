// The run loop and the wait states.
#include "script/interpreter.h"

#include "core/core.h"
#include "script/bytecode.h"
#include "script/colour_settings.h"
#include "script/handlers.h"
#include "script/history.h"
#include "script/menu.h"
#include "script/message.h"
#include "script/opcode_table.h"
#include "script/scene.h"
#include "sound/sound.h"

namespace lume::script {

InterpreterState Interpreter;

void InterpreterState::reset() { *this = InterpreterState{}; }

std::string StateJsonFields() {
  std::string json = ",\"WaitState\":" + std::to_string(Interpreter.WaitState);
  json += ",\"ip\":" + std::to_string(Interpreter.Ip);
  json += ",\"switches\":[";
  for (int i = 0; i < SwitchCount; ++i) {
    if (i) json += ',';
    json += std::to_string(Interpreter.Switches[i]);
  }
  json += "]";
  json += HistoryStateJson();
  return json;
}

void ResetInterpreter() {
  History.reset();
  MessageWindow.CurrentSpeaker = -1;
  MessageWindow.VoiceName.fill(0);
  ColourSettings.SetDefaults();
  Interpreter.SkipMode = 0;
  Interpreter.AutoMode = 0;
  sound::ResetChannelState();
  Interpreter.RememberedSpeaker = -1;
  ResetSceneOnPackageLoad();
  Interpreter.Ip = 0;
}

bool IsCurrentOpcode(uint8_t opcode) { return Interpreter.CurrentOpcode == opcode; }

int32_t RandomBelow(int32_t n) { return static_cast<int32_t>(core::GameRandomBelow(n)); }

namespace {

// One row per wait state: its step (1 while busy; a step does its state's closing action when it
// completes), and whether the frame ends when it completes. State 11 is stepped below.
struct WaitStateRow {
  int (*step)();
  bool doneEndsFrame;
};

constexpr WaitStateRow WaitStateRows[] = {
    {nullptr, false},           // 0 none
    {MessageStep, false},       // 1 message (the voice stops when it is done, below)
    {ChoiceStep, false},        // 2 choice menu
    {MapStep, false},           // 3 map menu
    {StepFadeFromFill, true},   // 4 fade from ScreenCanvases 1
    {StepFadeToFill, true},     // 5 fade to the fill colour
    {StepFadeToScene, true},    // 6 fade to the composed scene
    {StepSlideIn, true},        // 7 slide in
    {StepSlideOut, true},       // 8 slide out
    {StepMosaicIn, false},      // 9 mosaic in
    {StepMosaicOut, false},     // 10 mosaic out
    {nullptr, false},           // 11 tick target (below)
    {StepSprites, true},        // 12 sprites
};

}  // namespace

int StepWaitState() {
  int32_t state = Interpreter.WaitState;
  if (state == 0) return 0;
  if (state == 11) {
    if (static_cast<int32_t>(core::Ticks.TickCounter.load()) < Interpreter.TickTarget) {
      core::Shell.SkipPresent = 1;
      return 1;
    }
    Interpreter.WaitState = 0;
    return 0;
  }
  // A value outside the table (never set by the program) is no wait at all.
  if (state < 0 || state > 12) {
    Interpreter.WaitState = 0;
    return 0;
  }
  const WaitStateRow& row = WaitStateRows[state];
  if (row.step && row.step()) return 1;
  if (state == 1) sound::StopChannel(sound::VoiceChannel);
  Interpreter.WaitState = 0;
  return row.doneEndsFrame ? 1 : 0;
}

int RunScriptFrame() {
  Interpreter.EndOfFrame = FrameEnd::None;
  // The scene driver's cell-slot step runs here first, once the scene driver exists.
  if (core::Ticks.WaitCountdown.load() != 0) return 1;
  if (StepWaitState()) return 1;
  const uint32_t budget = Interpreter.InstructionBudget;
  for (uint32_t executed = 0; executed < budget; ++executed) {
    uint32_t ip = Interpreter.Ip;
    if (ip >= CodeSize) return 0;
    uint8_t opcode = Package.Code[ip];
    Interpreter.OpcodeOffset = ip;
    Interpreter.PreviousOpcode = Interpreter.CurrentOpcode;
    Interpreter.CurrentOpcode = opcode;
    ExecuteOpcode(opcode, ip + 1);
    if (Interpreter.EndOfFrame != FrameEnd::None) return Interpreter.EndOfFrame == FrameEnd::Frame ? 1 : 0;
  }
  return 1;
}

}  // namespace lume::script
