// Random draws, extreme positions and the instructions that copy the program's state into
// switches.
#include "core/core.h"
#include "save/save.h"
#include "script/handlers.h"

namespace lume::script {

void SwRandom(const Operands& ops) { SetSwitch(ops.value[0], RandomBelow(ops.value[1])); }

namespace {

// The position in the list of switches of the smallest (or largest) value: the first one, or
// one of the tied ones at random. An empty list gives 0.
int32_t ExtremePosition(const Operands& ops, bool largest, bool random) {
  int32_t best = 0;
  for (int32_t i = 1; i < ops.count; ++i) {
    int32_t value = SwitchValue(Int32At(ops.listAt + static_cast<uint32_t>(i) * 4));
    int32_t bestValue = SwitchValue(Int32At(ops.listAt + static_cast<uint32_t>(best) * 4));
    if (largest ? value > bestValue : value < bestValue) best = i;
  }
  if (!random || ops.count <= 0) return best;
  int32_t extreme = SwitchValue(Int32At(ops.listAt + static_cast<uint32_t>(best) * 4));
  int32_t ties = 0;
  for (int32_t i = 0; i < ops.count; ++i) {
    if (SwitchValue(Int32At(ops.listAt + static_cast<uint32_t>(i) * 4)) == extreme) ++ties;
  }
  int32_t pick = RandomBelow(ties);
  for (int32_t i = 0; i < ops.count; ++i) {
    if (SwitchValue(Int32At(ops.listAt + static_cast<uint32_t>(i) * 4)) != extreme) continue;
    if (pick-- == 0) return i;
  }
  return best;
}

}  // namespace

void MinPos(const Operands& ops) { SetSwitch(ops.value[0], ExtremePosition(ops, false, false)); }
void MaxPos(const Operands& ops) { SetSwitch(ops.value[0], ExtremePosition(ops, true, false)); }
void MinPosRandom(const Operands& ops) { SetSwitch(ops.value[0], ExtremePosition(ops, false, true)); }
void MaxPosRandom(const Operands& ops) { SetSwitch(ops.value[0], ExtremePosition(ops, true, true)); }

// "i": whether the player asked to go on this step; the keys are used up.
void SwInput(const Operands& ops) {
  core::InputState& input = core::Input;
  bool seen = input.KeyReturn || input.KeySpace || input.LeftReleased || input.RightReleased;
  SetSwitch(ops.value[0], seen ? 1 : 0);
  input.KeyReturn = 0;
  input.KeySpace = 0;
}

// "y": a flag number outside the ten flags rejects the instruction (the switch keeps its value).
void SwGlobalFlag(const Operands& ops) {
  int32_t flag = ops.value[0];
  if (flag < 0 || flag >= save::GlobalFlagCount) return;
  SetSwitch(ops.value[1], static_cast<int8_t>(save::System.GlobalFlags[flag]));
}

void SwAnyGlobalFlag(const Operands& ops) {
  bool any = false;
  for (uint8_t flag : save::System.GlobalFlags) any = any || flag != 0;
  SetSwitch(ops.value[0], any ? 1 : 0);
}

void SwFirstRun(const Operands& ops) {
  SetSwitch(ops.value[0], Interpreter.FirstRunFlag);
  Interpreter.FirstRunFlag = 0;
}

void SwSkipMode(const Operands& ops) { SetSwitch(ops.value[0], Interpreter.SkipMode); }

// "a": the flag numbered by the switch's value is set and the unlock tables are written. A
// number outside the ten flags rejects the instruction.
void SetGlobalFlag(const Operands& ops) {
  int32_t flag = SwitchValue(ops.value[0]);
  if (flag < 0 || flag >= save::GlobalFlagCount) return;
  save::System.GlobalFlags[flag] = 1;
  save::SaveUnlockTables();
}

}  // namespace lume::script
