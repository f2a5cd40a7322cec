// The cell slots' operations and the driver that advances them.
#include "script/cells.h"

#include "core/core.h"
#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "save/save.h"
#include "script/day_badge.h"
#include "script/history.h"
#include "script/interpreter.h"
#include "script/message.h"
#include "script/scene.h"
#include "script/wrapping_arithmetic.h"
#include "sound/sound.h"

namespace lume::script {
namespace {

// 0: the driver leaves sub-slot 1 of every layer alone.
constexpr int ConfigSecondCells = 33;

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < CellSlotCount; }
CellSlotRecord& Slot(int32_t slot) { return CellSlots.Slots[static_cast<size_t>(slot)]; }
// The countdowns live in the shared tick table as atomics; this code only sets them and tests them
// for zero.
std::atomic<int32_t>& Countdown(int32_t slot) { return core::Ticks.CellCountdowns[static_cast<size_t>(slot)]; }

void PasteCell(const CellRecord& cell, gfx::Canvas& target, int32_t x, int32_t y) {
  const gfx::Canvas& picture = gfx::LayerCanvas(cell.Layer);
  // A key red of -1 marks a cell pasted opaque; any other value pastes it with its key colour left
  // out.
  if (cell.KeyRed == -1) {
    gfx::Blit(picture, target, cell.SourceX, cell.SourceY, cell.Width, cell.Height, x, y);
  } else {
    gfx::BlitKeyed(picture, target, cell.SourceX, cell.SourceY, cell.Width, cell.Height, x, y,
                   static_cast<uint8_t>(cell.KeyRed), static_cast<uint8_t>(cell.KeyGreen),
                   static_cast<uint8_t>(cell.KeyBlue));
  }
}

void AdvanceCellSlot(int32_t slot) {
  CellSlotRecord& s = Slot(slot);
  // A frame index from a damaged save starts the sequence again.
  if (s.Current < 0 || s.Current >= FramesPerSlot) s.Current = 0;
  // This shows the current frame, waits its duration, then moves on, wrapping at `Count`: with 3
  // frames it shows 0, 1, 2, 0 and so on.
  ShowCell(slot, s.Frames[static_cast<size_t>(s.Current)]);
  Countdown(slot) = s.Durations[static_cast<size_t>(s.Current)];
  ++s.Current;
  if (s.Current >= s.Count) s.Current = 0;
}

// One lip-sync slot: it runs while its layer's character speaks and rests when the voice ends.
bool StepLipSync(int32_t slot, bool voicePlaying) {
  CellSlotRecord& s = Slot(slot);
  // The slot's layer is slot / `SlotsPerLayer`; that layer's sprite character must be the current
  // speaker while the voice channel plays.
  const bool speaking =
      voicePlaying && MessageWindow.CurrentSpeaker == Scene.Sprites[static_cast<size_t>(slot / SlotsPerLayer)].Character;
  bool changed = false;
  if (s.Active && Countdown(slot).load(std::memory_order_relaxed) == 0) {
    if (speaking) {
      AdvanceCellSlot(slot);
      changed = true;
    } else {
      if (s.RestCell != -1) {
        ShowCell(slot, s.RestCell);
        changed = true;
      }
      s.Active = 0;
    }
  }
  // It wakes when its character speaks again, unless the player is reading older pages.
  if (!s.Active && s.Mode == CellLipSync && speaking && AtNewestEntry()) {
    StartCellSlot(slot, CellLipSync, s.RestCell);
    changed = true;
  }
  return changed;
}

}  // namespace

void CellSlotTables::reset() { *this = CellSlotTables{}; }

int32_t CellSlotOf(int32_t layer, int32_t sub) {
  // Layer 2, sub-slot 1 is slot 2 × `SlotsPerLayer` + 1. Anything outside the table gives -1,
  // which every slot operation here ignores.
  if (layer < 0 || layer >= LayerCount || sub < 0 || sub >= SlotsPerLayer) return -1;
  return layer * SlotsPerLayer + sub;
}

void DefineCells(int32_t layer, int32_t sub, int32_t dx, int32_t dy, int32_t x0, int32_t y0, int32_t cellWidth,
                 int32_t cellHeight, int32_t columns, int32_t rows) {
  const int32_t slot = CellSlotOf(layer, sub);
  if (slot < 0) return;
  auto& cells = CellSlots.Cells[static_cast<size_t>(slot)];
  // Every old cell is dropped first, so numbers past the new grid show nothing.
  for (CellRecord& cell : cells) cell.Valid = 0;
  const SpriteRecord& sprite = Scene.Sprites[static_cast<size_t>(layer)];
  // Column by column; a grid of more than 32 cells keeps the first 32 numbers. The loops end at
  // the 32nd, so a grid of any size the script gives takes no longer than a small one.
  for (int64_t i = 0; i < columns && rows > 0 && i * rows < CellsPerSlot; ++i) {
    for (int64_t j = 0; j < rows && i * rows + j < CellsPerSlot; ++j) {
      const int64_t number = i * rows + j;
      CellRecord& cell = cells[static_cast<size_t>(number)];
      // Each cell's corner steps by one cell size per column and row, using wrapping sums. The
      // values dx and dy go into every cell alike, and the key colour is copied from the layer's
      // sprite as it is now.
      cell = {1,
              layer,
              cellWidth,
              cellHeight,
              WrappingAdd(x0, WrappingMul(cellWidth, static_cast<int32_t>(i))),
              WrappingAdd(y0, WrappingMul(cellHeight, static_cast<int32_t>(j))),
              dx,
              dy,
              sprite.KeyRed,
              sprite.KeyGreen,
              sprite.KeyBlue};
    }
  }
  // A redefined grid also empties the slot's sequence and stops it.
  ClearCellSlot(slot);
}

void ShowCell(int32_t slot, int32_t cell) {
  if (!ValidSlot(slot)) return;
  // The number is kept even when it names no cell, so `RestoreCells` later repeats exactly what
  // was asked.
  CellSlots.CurrentCells[static_cast<size_t>(slot)] = cell;
  if (cell < 0 || cell >= CellsPerSlot) return;
  const CellRecord& c = CellSlots.Cells[static_cast<size_t>(slot)][static_cast<size_t>(cell)];
  if (!c.Valid || c.Layer < 0 || c.Layer >= LayerCount) return;
  // The cell is pasted into the layer's own picture first, so that picture holds the change.
  PasteCell(c, gfx::LayerCanvas(c.Layer), c.DestinationX, c.DestinationY);
  // A shown sprite shows the change at once, where its layer was last drawn.
  if (Scene.Sprites[static_cast<size_t>(c.Layer)].State != 3) return;
  const PlacementRecord& placed = Scene.Placements[static_cast<size_t>(c.Layer)];
  // On screen the cell sits at the layer's placement plus the cell's destination. It is drawn into
  // both `ScreenCanvases` 3 and the main canvas.
  const int32_t x = WrappingAdd(placed.X, c.DestinationX), y = WrappingAdd(placed.Y, c.DestinationY);
  PasteCell(c, gfx::ScreenCanvas(3), x, y);
  PasteCell(c, gfx::MainCanvas(), x, y);
}

void AppendFrame(int32_t slot, int32_t cell, int32_t duration) {
  if (!ValidSlot(slot)) return;
  CellSlotRecord& s = Slot(slot);
  // A sequence holds 32 frames; more are not appended.
  if (s.Count < 0 || s.Count >= FramesPerSlot) return;
  s.Frames[static_cast<size_t>(s.Count)] = cell;
  s.Durations[static_cast<size_t>(s.Count)] = duration;
  ++s.Count;
}

void StartCellSlot(int32_t slot, int32_t mode, int32_t restCell) {
  if (!ValidSlot(slot)) return;
  CellSlotRecord& s = Slot(slot);
  s.Active = 1;
  s.Current = 0;
  s.Mode = mode;
  s.RestCell = restCell;
  // A countdown of 0 makes the next driver step show the first frame.
  Countdown(slot) = 0;
}

void StopCellSlot(int32_t slot, int32_t cell) {
  if (!ValidSlot(slot)) return;
  CellSlotRecord& s = Slot(slot);
  s.Current = 0;
  // An inactive slot keeps its picture; only a running one shows the closing cell.
  if (s.Active) {
    if (cell != -1) {
      ShowCell(slot, cell);
      RedrawSprites();
    }
    s.Active = 0;
  }
  // The mode goes back to looping, so a lip-sync slot no longer wakes when its character speaks.
  s.Mode = CellLoop;
}

void ClearCellSlot(int32_t slot) {
  if (!ValidSlot(slot)) return;
  CellSlotRecord& s = Slot(slot);
  s.Active = 0;
  s.Current = 0;
  s.Count = 0;
  s.Frames.fill(-1);
  s.RestCell = -1;
  s.Durations.fill(-1);
  s.Spare = -1;
}

void ClearLayerCellSlots(int32_t layer) {
  for (int32_t sub = 0; sub < SlotsPerLayer; ++sub) ClearCellSlot(CellSlotOf(layer, sub));
}

void ClearAllCellSlots() {
  for (int32_t slot = 0; slot < CellSlotCount; ++slot) ClearCellSlot(slot);
}

void AnimationDriverStep() {
  const int32_t mode = core::Shell.GameMode;
  // Nothing moves while the window is unfocused, outside the game and extra-script modes, with
  // animation not set to 1, or while skipping.
  if (!core::Shell.WindowFocused || (mode != core::mode::Game && mode != core::mode::ExtraScript) ||
      Interpreter.AnimationEnabled != 1 || Interpreter.SkipMode) {
    return;
  }
  const bool secondCells = save::System.ConfigValues[ConfigSecondCells] != 0;
  const bool voicePlaying = sound::IsChannelPlaying(sound::VoiceChannel) != 0;
  bool changed = false;
  for (int32_t slot = 0; slot < CellSlotCount; ++slot) {
    if (!secondCells && slot % SlotsPerLayer == 1) continue;
    CellSlotRecord& s = Slot(slot);
    if (s.Mode == CellLoop) {
      if (s.Active && Countdown(slot).load(std::memory_order_relaxed) == 0) {
        AdvanceCellSlot(slot);
        changed = true;
      }
    } else if (s.Mode == CellLipSync) {
      // The step comes first in the `||`, so every lip-sync slot is stepped even after another one
      // changed.
      changed = StepLipSync(slot, voicePlaying) || changed;
    }
  }
  // However many slots changed, the scene is rebuilt once.
  if (!changed) return;
  RedrawSprites();
  // The day badge is drawn again after the rebuild.
  DrawDayBadge(true);
}

void RestoreCells() {
  for (int32_t slot = 0; slot < CellSlotCount; ++slot) {
    // Only layers whose sprite state is non-zero get their last recorded cell back.
    if (Scene.Sprites[static_cast<size_t>(slot / SlotsPerLayer)].State != 0) {
      ShowCell(slot, CellSlots.CurrentCells[static_cast<size_t>(slot)]);
    }
  }
}

}  // namespace lume::script
