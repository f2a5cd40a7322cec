// The cell slots that make characters live: each of the 13 layers has four slots (52 in all).
// A slot owns up to 32 cells, small rectangles cut from a grid in the layer's own picture, and a
// sequence of up to 32 (cell, duration) frames. Showing a cell pastes it into the layer's picture
// and, while the layer is a shown sprite, onto the scene and the screen. The driver, run first in
// every interpreter frame, advances the slots whose countdown (`CellCountdowns`) ran out: loop
// slots (eyes blinking) for ever, lip-sync slots while their character's voice plays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lume::script {

inline constexpr int32_t CellSlotCount = 52;
inline constexpr int32_t SlotsPerLayer = 4;
inline constexpr int32_t CellsPerSlot = 32;
inline constexpr int32_t FramesPerSlot = 32;

// Slot modes: a loop runs for ever; a lip-sync slot runs while its character speaks.
inline constexpr int32_t CellLoop = 0;
inline constexpr int32_t CellLipSync = 1;

// One slot, as a save game stores it (280 bytes).
struct CellSlotRecord {
  int32_t Active;
  int32_t Mode;
  int32_t Current;  // the index of the next frame to show
  int32_t Count;    // frames in the sequence
  std::array<int32_t, FramesPerSlot> Frames;  // cell numbers, -1 when empty
  int32_t RestCell;  // shown when a lip-sync slot stops; -1 for none
  std::array<int32_t, FramesPerSlot> Durations;  // ticks, -1 when empty
  int32_t Spare;
};
static_assert(sizeof(CellSlotRecord) == 280);
static_assert(offsetof(CellSlotRecord, Frames) == 16 && offsetof(CellSlotRecord, RestCell) == 144);
static_assert(offsetof(CellSlotRecord, Durations) == 148 && offsetof(CellSlotRecord, Spare) == 276);

// One cell of a slot, as a save game stores it (44 bytes).
struct CellRecord {
  int32_t Valid;
  int32_t Layer;
  int32_t Width, Height;
  int32_t SourceX, SourceY;
  int32_t DestinationX, DestinationY;  // in the layer's picture
  int32_t KeyRed, KeyGreen, KeyBlue;   // a red of -1: no key
};
static_assert(sizeof(CellRecord) == 44);

struct CellSlotTables {
  std::array<CellSlotRecord, CellSlotCount> Slots{};
  std::array<std::array<CellRecord, CellsPerSlot>, CellSlotCount> Cells{};
  // The cell each slot showed last: a restore shows it again.
  std::array<int32_t, CellSlotCount> CurrentCells{};
  void reset();
};
extern CellSlotTables CellSlots;

// The slot of sub-slot `sub` of `layer`, or -1 when either is out of range.
int32_t CellSlotOf(int32_t layer, int32_t sub);

// Each operation does nothing for a slot number outside 0..51.
void DefineCells(int32_t layer, int32_t sub, int32_t dx, int32_t dy, int32_t x0, int32_t y0, int32_t cellWidth,
                 int32_t cellHeight, int32_t columns, int32_t rows);
void ShowCell(int32_t slot, int32_t cell);
void AppendFrame(int32_t slot, int32_t cell, int32_t duration);
void StartCellSlot(int32_t slot, int32_t mode, int32_t restCell);
void StopCellSlot(int32_t slot, int32_t cell);
void ClearCellSlot(int32_t slot);
void ClearLayerCellSlots(int32_t layer);
void ClearAllCellSlots();

// The driver's step, first in every interpreter frame.
void AnimationDriverStep();
// After a save game was restored: every slot of a layer whose sprite is not hidden shows its
// current cell again.
void RestoreCells();

}  // namespace lume::script
