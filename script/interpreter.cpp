// The run loop and the wait states.
#include "script/interpreter.h"

#include "core/core.h"
#include "script/bytecode.h"
#include "script/cells.h"
#include "script/colour_settings.h"
#include "script/handlers.h"
#include "script/history.h"
#include "script/menu.h"
#include "script/message.h"
#include "script/opcode_table.h"
#include "script/scene.h"
#include "sound/sound.h"

namespace lume::script {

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
  Interpreter.GaugeVisible = 0;
  sound::ResetChannelState();
  Interpreter.RememberedSpeaker = -1;
  ResetSceneOnPackageLoad();
  Interpreter.Ip = 0;
}

bool IsCurrentOpcode(uint8_t opcode) { return Interpreter.CurrentOpcode == opcode; }

int32_t RandomBelow(int32_t n) { return static_cast<int32_t>(core::GameRandomBelow(n)); }

namespace {

// One row per wait state: its step (1 while busy; a step does its state's closing action when it
// completes), and whether the frame ends when it completes. The tick target is stepped below.
struct WaitStateRow {
  int (*step)();
  bool doneEndsFrame;
};

constexpr WaitStateRow WaitStateRows[wait::Count] = {
    {nullptr, false},           // None
    {MessageStep, false},       // Message (the voice stops when it is done, below)
    {ChoiceStep, false},        // Choice
    {MapStep, false},           // Map
    {StepFadeFromFill, true},   // FadeInScene
    {StepFadeToFill, true},     // FadeToFill
    {StepFadeToScene, true},    // FadeToScene
    {StepSlideIn, true},        // SlideIn
    {StepSlideOut, true},       // SlideOut
    {StepMosaicIn, false},      // MosaicIn
    {StepMosaicOut, false},     // MosaicOut
    {nullptr, false},           // TickTarget (below)
    {StepSprites, true},        // Sprites
};

}  // namespace

int StepWaitState() {
  int32_t state = Interpreter.WaitState;
  if (state == wait::None) return 0;
  if (state == wait::TickTarget) {
    if (static_cast<int32_t>(core::Ticks.TickCounter.load()) < Interpreter.TickTarget) {
      core::Shell.SkipPresent = 1;
      return 1;
    }
    Interpreter.WaitState = wait::None;
    return 0;
  }
  // A value outside the table (never set by the program) is no wait at all.
  if (state < 0 || state >= wait::Count) {
    Interpreter.WaitState = wait::None;
    return 0;
  }
  const WaitStateRow& row = WaitStateRows[state];
  if (row.step && row.step()) return 1;
  if (state == wait::Message) sound::StopChannel(sound::VoiceChannel);
  Interpreter.WaitState = wait::None;
  return row.doneEndsFrame ? 1 : 0;
}

int RunScriptFrame() {
  Interpreter.EndOfFrame = FrameEnd::None;
  AnimationDriverStep();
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
