// The cell slot instructions: a slot is named by its layer and sub-slot (0..3).
#include "script/cells.h"
#include "script/handlers.h"

namespace lume::script {

// 0x40 and "A" (layer, sub-slot, dx, dy, x0, y0, cell width, cell height, columns, rows).
void DefineCellsInstruction(const Operands& ops) {
  const auto& v = ops.value;
  DefineCells(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
}

// "B" (layer, sub-slot, cell, two operands nothing reads).
void ShowCellInstruction(const Operands& ops) { ShowCell(CellSlotOf(ops.value[0], ops.value[1]), ops.value[2]); }

// "]" (layer, sub-slot, cell, duration in ticks).
void AppendFrameInstruction(const Operands& ops) {
  AppendFrame(CellSlotOf(ops.value[0], ops.value[1]), ops.value[2], ops.value[3]);
}

// "^" (layer, sub-slot, mode, rest cell).
void StartCellsInstruction(const Operands& ops) {
  StartCellSlot(CellSlotOf(ops.value[0], ops.value[1]), ops.value[2], ops.value[3]);
}

// "_" (layer, sub-slot, cell; -1 leaves the picture as it is).
void StopCellsInstruction(const Operands& ops) { StopCellSlot(CellSlotOf(ops.value[0], ops.value[1]), ops.value[2]); }

// "`" (layer, sub-slot).
void ClearCellsInstruction(const Operands& ops) { ClearCellSlot(CellSlotOf(ops.value[0], ops.value[1])); }

}  // namespace lume::script
