// Switch arithmetic (two's-complement wrap-around throughout) and the instructions that copy
// the program's state into switches.
#include <limits>

#include "app/app.h"
#include "save/save.h"
#include "script/handlers.h"

namespace lume::script {

int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrappingSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t WrappingMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

std::optional<int32_t> WrappingDiv(int32_t a, int32_t b) {
  if (b == 0) return std::nullopt;
  if (b == -1) return WrappingSub(0, a);
  return a / b;
}

void SwSet(const Operands& ops) { SetSwitch(ops.value[0], ops.value[1]); }

void SwAdd(const Operands& ops) { SetSwitch(ops.value[0], WrappingAdd(SwitchValue(ops.value[0]), ops.value[1])); }

void SwSub(const Operands& ops) { SetSwitch(ops.value[0], WrappingSub(SwitchValue(ops.value[0]), ops.value[1])); }

// "=": op 0 multiply, 1 divide, 2 add, 3 subtract, 4 assign; any other op, and a division by
// 0, leave the switch as it is. The watch hears of it in every case.
void SwCalc(const Operands& ops) {
  int32_t index = ops.value[0];
  int32_t current = SwitchValue(index);
  int32_t value = ops.value[2];
  int32_t result = current;
  switch (ops.value[1]) {
    case 0: result = WrappingMul(current, value); break;
    case 1: result = WrappingDiv(current, value).value_or(current); break;
    case 2: result = WrappingAdd(current, value); break;
    case 3: result = WrappingSub(current, value); break;
    case 4: result = value; break;
    default: break;
  }
  SetSwitch(index, result);
}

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
  app::InputState& input = app::Input;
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
