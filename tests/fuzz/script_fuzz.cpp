// A random package (code, switches, labels) run for a bounded number of frames: the
// interpreter must stay inside its tables whatever the bytes say.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "save/save.h"
#include "script/script.h"
#include "tests/fuzz/fuzz_files.h"
#include "tests/fuzz/fuzz_game_state.h"

namespace {

// The input is split into the .sd, .sw and .lb files at two offsets taken from its first bytes.
void LoadInput(std::span<const uint8_t> input) {
  using namespace lume::script;
  size_t switchBytes = input.size() > 0 ? input[0] * 8u : 0;
  size_t labelBytes = input.size() > 1 ? input[1] * 4u : 0;
  input = input.subspan(input.size() > 2 ? 2 : input.size());
  switchBytes = std::min(switchBytes, input.size());
  FillPackageTable(".sw", input.first(switchBytes));
  input = input.subspan(switchBytes);
  labelBytes = std::min(labelBytes, input.size());
  FillPackageTable(".lb", input.first(labelBytes));
  FillPackageTable(".sd", input.subspan(labelBytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lume;
  // Once: the headless backend (message boxes are answered and traced nowhere) and clean tables.
  static bool ready = [] {
    std::string error;
    platform::UseHeadlessBackend(platform::HeadlessOptions{}, error);
    platform::CreateMainWindow(platform::WindowLayout{}, "./");
    script::Package.reset();
    // Screen and work canvases, and small pictures in the layers, so the scene instructions
    // draw. They are smaller than the game's 800 x 600 (every drawing keeps to the canvases it
    // is given), so that a frame of full-screen transitions stays quick.
    gfx::MainCanvas().Create(160, 120);
    for (int i = 0; i < gfx::ScreenCanvasCount; ++i) gfx::ScreenCanvas(i).Create(160, 120);
    for (int i = 0; i < gfx::LayerCanvasCount; ++i) gfx::LayerCanvas(i).Create(40 + i, 30 + i);
    return true;
  }();
  (void)ready;
  // The files an input makes the program write (the unlock tables when it sets a global flag)
  // go to a scratch folder of this process, not to the folder the fuzzer was started in.
  static const std::string folder = fuzz::ScratchFolder("script-fuzz");
  fuzz::ResetGameState(folder);
  core::Shell.GameMode = 0;
  // The part of the code image the last input filled is cleared again.
  std::memset(script::Package.Code.data(), 0, std::min<size_t>(size + 16, script::CodeSize));
  std::memset(script::Package.Labels.data(), 0, sizeof script::Package.Labels);
  LoadInput(std::span(data, size));
  fuzz::RunFrames(8);
  return 0;
}
