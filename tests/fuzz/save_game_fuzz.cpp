// A save game file of outside bytes restored and run for a few frames. The file has a fixed
// size, nearly all of it the two saved pictures; the parts the game acts on are its first 208
// bytes (the cells on screen) and, from offset 2'880'208 on, the switches and the script's saved
// state. The input patches those parts of a zero file: records of a little-endian 32-bit
// position (taken modulo their size, as if they lay next to each other), a length byte and that
// many bytes. Whatever they hold, restoring and running on must stay inside every table.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/headless_options.h"
#include "platform/platform.h"
#include "save/save.h"
#include "save/save_game.h"
#include "script/script.h"
#include "tests/fuzz/fuzz_files.h"
#include "tests/fuzz/fuzz_game_state.h"

namespace {

constexpr size_t CellsBytes = 208;
constexpr size_t StateOffset = 2'880'208;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lume;
  static const std::string folder = [] {
    std::string error;
    platform::UseHeadlessBackend(platform::HeadlessOptions{}, error);
    platform::CreateMainWindow(platform::WindowLayout{}, "./");
    gfx::MainCanvas().Create(800, 600);
    for (int i = 0; i < gfx::ScreenCanvasCount; ++i) gfx::ScreenCanvas(i).Create(800, 600);
    std::string made = fuzz::ScratchFolder("save-game-fuzz");
    const char stem[] = "game";
    fuzz::WriteBytes(made + "sin.dat", std::span(reinterpret_cast<const uint8_t*>(stem), sizeof stem - 1));
    return made;
  }();
  static std::vector<uint8_t> image(save::SaveGameFileSize);
  std::fill(image.begin(), image.end(), uint8_t{0});
  std::span<const uint8_t> input(data, size);
  const size_t patchable = CellsBytes + (image.size() - StateOffset);
  while (input.size() > 5) {
    size_t at = fuzz::TakeLength(input, 4) % patchable;
    for (uint8_t byte : fuzz::Take(input, fuzz::TakeLength(input, 1))) {
      image[at < CellsBytes ? at : StateOffset + (at - CellsBytes)] = byte;
      at = (at + 1) % patchable;
    }
  }
  fuzz::WriteBytes(folder + "data/d00/game.dat", image);

  fuzz::ResetGameState(folder);
  if (!save::RestoreGame(0)) __builtin_trap();
  fuzz::RunFrames(4);
  return 0;
}
