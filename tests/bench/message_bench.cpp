// One logic step of the message window and the menus, each against memcpy of one 800 x 600
// frame (Composition/Memcpy1440000 of the same run): revealing one character, two characters,
// a whole page, opening a page (window, name, history entry), a complete page waiting for the
// reader, and one step of an open choice menu (every plate redrawn).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/files.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "save/save.h"
#include "script/colour_settings.h"
#include "script/history.h"
#include "script/script.h"
#include "tests/unit/script/bytecode_builder.h"

namespace lume::script {
namespace {

using test::Code;

std::string Sjis(const char* utf8) { return platform::EncodeShiftJis(utf8).value(); }

// The headless window (the page's input flush goes to its queue), the screen, the composed
// scene and a parts sheet with a translucent window; fonts.
bool SetUpScreen(benchmark::State& state) {
  std::string error;
  if (!platform::UseHeadlessBackend(platform::HeadlessOptions{}, error) ||
      platform::CreateMainWindow(platform::WindowLayout{}, "./") != platform::CreateWindowResult::Created) {
    state.SkipWithError(error.c_str());
    return false;
  }
  if (!gfx::CreateFonts(error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  gfx::MainCanvas().Create(800, 600);
  for (int i = 0; i < gfx::ScreenCanvasCount; ++i) gfx::ScreenCanvas(i).Create(800, 600);
  gfx::Canvas& sheet = gfx::PartsCanvas();
  sheet.Create(800, 600);
  gfx::Fill(sheet, 0, 255, 0, 0, 0, 800, 600);
  gfx::Fill(sheet, 230, 220, 220, 0, 0, 750, 132);
  gfx::Fill(sheet, 0, 127, 0, 2, 30, 746, 100);
  gfx::Fill(sheet, 120, 80, 60, 0, 322, 650, 105);
  ColourSettings.SetDefaults();
  History.reset();
  core::Ticks.reset();
  core::Input.reset();
  save::System.reset();
  return true;
}

void TearDownScreen() {
  gfx::DestroyCanvasSet();
  gfx::DeleteFonts();
  platform::ShutdownBackend();
}

// A message of three lines of 30 full-width characters each.
void LoadLongMessage() {
  const std::string line = Sjis("湖のほとりの家に来て、三日目の朝。窓の外では、霧がゆっくりと晴れ");
  Code code;
  code.Op(0x27).Int(1).Str(Sjis("ミナ")).Byte(3).Str(line).Str(line).Str(line).Op(0x29).Op(0x7E);
  std::memcpy(Package.Code.data(), code.bytes.data(), code.bytes.size());
}

void OpenPage() {
  Interpreter.reset();
  MessageWindow.reset();
  RunScriptFrame();
}

// One step at a text speed; a finished page is opened afresh outside the timing.
void RevealSteps(benchmark::State& state, int32_t speed) {
  if (!SetUpScreen(state)) return;
  save::System.ConfigValues[0] = speed;
  LoadLongMessage();
  OpenPage();
  for (auto _ : state) {
    if (MessageWindow.PageState != PageRevealing) {
      state.PauseTiming();
      OpenPage();
      state.ResumeTiming();
    }
    core::Ticks.MessageCountdown = 0;
    benchmark::DoNotOptimize(RunScriptFrame());
  }
  TearDownScreen();
}

void RevealOneCharacter(benchmark::State& state) { RevealSteps(state, 0); }
BENCHMARK(RevealOneCharacter)->Name("MessageWindow/RevealStepSpeed0");

void RevealTwoCharacters(benchmark::State& state) { RevealSteps(state, 2); }
BENCHMARK(RevealTwoCharacters)->Name("MessageWindow/RevealStepSpeed2");

void RevealWholePage(benchmark::State& state) { RevealSteps(state, 3); }
BENCHMARK(RevealWholePage)->Name("MessageWindow/RevealStepSpeed3");

void OpenPageStep(benchmark::State& state) {
  if (!SetUpScreen(state)) return;
  LoadLongMessage();
  for (auto _ : state) OpenPage();
  TearDownScreen();
}
BENCHMARK(OpenPageStep)->Name("MessageWindow/OpenPage");

void WaitingPageStep(benchmark::State& state) {
  if (!SetUpScreen(state)) return;
  save::System.ConfigValues[0] = 3;
  LoadLongMessage();
  OpenPage();
  RunScriptFrame();
  for (auto _ : state) benchmark::DoNotOptimize(RunScriptFrame());
  if (MessageWindow.PageState != PageComplete) state.SkipWithError("the page is not waiting");
  TearDownScreen();
}
BENCHMARK(WaitingPageStep)->Name("MessageWindow/WaitingStep");

void ChoiceStepFrame(benchmark::State& state) {
  if (!SetUpScreen(state)) return;
  Code code;
  code.Op(0x32).Byte(3).Int(1).Int(2).Int(3);
  for (const char* item : {"ミナに灯台のことを聞く", "ひとりで湖へ行く", "家で本を読む"}) code.Str(Sjis(item));
  code.Op(0x7E);
  std::memcpy(Package.Code.data(), code.bytes.data(), code.bytes.size());
  Interpreter.reset();
  RunScriptFrame();
  core::Input.RawCursorX = 300;
  core::Input.RawCursorY = 260;
  for (auto _ : state) benchmark::DoNotOptimize(RunScriptFrame());
  TearDownScreen();
}
BENCHMARK(ChoiceStepFrame)->Name("Menus/ChoiceStep");

}  // namespace
}  // namespace lume::script
