// The slot machine's reels: where they stop, what they show, the result they make, and their
// pictures, the symbols of "sys\slot_me.TIM" (`LayerCanvases` 10) moving upwards in the reel
// windows under the reel frame of the machine's sheet (`LayerCanvases` 11).
#include "core/core.h"
#include "gfx/gfx.h"
#include "screens/slot_machine.h"
#include "script/interpreter.h"

namespace lume::screens {

SlotMachineScreen SlotMachine;

void SlotMachineScreen::reset() { *this = SlotMachineScreen{}; }

namespace {

constexpr int32_t SymbolWidth = 150;
constexpr int32_t SymbolHeight = 200;
constexpr int32_t PixelsPerPosition = SymbolHeight / 10;
// Positions a spinning reel turns on in each drawn step.
constexpr int32_t SpinStep = 2;
// Stopped reels rest below this position, so never on the last cell.
constexpr int32_t LastRest = 70;
constexpr int32_t ReelWindowTop = 194;
constexpr int32_t ReelWindowLeft[ReelCount] = {145, 325, 505};
constexpr int32_t FrameLeft = 800;

int32_t SymbolAt(int32_t r, int32_t cell) {
  return ReelStrip[static_cast<size_t>(r)][static_cast<size_t>(cell)];
}

// The symbol of `cell` of reel r: `rows` of its rows from `fromRow`, to `toY` of the window.
void BlitSymbolRows(int32_t r, int32_t cell, int32_t fromRow, int32_t rows, int32_t toY) {
  gfx::Blit(gfx::LayerCanvas(10), gfx::MainCanvas(), SymbolWidth * SymbolAt(r, cell), fromRow, SymbolWidth, rows,
            ReelWindowLeft[r], toY);
}

void DrawReel(int32_t r) {
  int32_t& position = SlotMachine.ReelPosition[static_cast<size_t>(r)];
  if (SlotMachine.ReelSpinning[static_cast<size_t>(r)]) {
    position += SpinStep;
    if (position >= ReelPositions) position -= ReelPositions;
  }
  const int32_t cell = position / 10;
  const int32_t shift = position % 10 * PixelsPerPosition;
  if (shift == 0) {
    BlitSymbolRows(r, cell, 0, SymbolHeight, ReelWindowTop);
  } else {
    // The cell has moved up by `shift` rows and the next one comes in under it.
    BlitSymbolRows(r, cell, shift, SymbolHeight - shift, ReelWindowTop);
    BlitSymbolRows(r, (cell + 1) % ReelCells, 0, shift, ReelWindowTop + SymbolHeight - shift);
  }
  gfx::BlitKeyed(gfx::LayerCanvas(11), gfx::MainCanvas(), FrameLeft, 0, SymbolWidth, SymbolHeight, ReelWindowLeft[r],
                 ReelWindowTop, 0, 255, 0);
}

}  // namespace

void StopReel(int32_t r) {
  if (r < 0 || r >= ReelCount) return;
  SlotMachine.ReelSpinning[static_cast<size_t>(r)] = 0;
  int32_t& position = SlotMachine.ReelPosition[static_cast<size_t>(r)];
  position = (position + 7) / 10 * 10;
  if (position >= LastRest) position = 0;
}

int32_t SlotResultOf(int32_t symbol0, int32_t symbol1, int32_t symbol2) {
  if (symbol0 == 0 && symbol1 == 0 && symbol2 == 0) return 0;
  if (symbol0 == 1 && symbol1 == 1 && symbol2 == 1) return 1;
  if (symbol2 == 2) return 2;
  if (symbol2 == 3) return 3;
  return 4;
}

bool WriteResultWhenStill() {
  std::array<int32_t, ReelCount> symbols{};
  for (int32_t r = 0; r < ReelCount; ++r) {
    if (SlotMachine.ReelSpinning[static_cast<size_t>(r)]) return false;
    symbols[static_cast<size_t>(r)] = SymbolAt(r, SlotMachine.ReelPosition[static_cast<size_t>(r)] / 10);
  }
  // A switch number the script gave outside the table receives nothing.
  const int32_t s = script::Interpreter.SlotResultSwitch;
  if (s >= 0 && s < script::SwitchCount) {
    script::Interpreter.Switches[static_cast<size_t>(s)] = SlotResultOf(symbols[0], symbols[1], symbols[2]);
    script::NotifySwitchChanged(s);
  }
  return true;
}

void DrawReels() {
  for (int32_t r = 0; r < ReelCount; ++r) DrawReel(r);
}

}  // namespace lume::screens
