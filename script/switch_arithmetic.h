// Switch arithmetic: two's-complement wrap-around for every input (wrapping_arithmetic.h).
#pragma once

#include <cstdint>

#include "script/bytecode.h"
#include "script/operands.h"
#include "script/wrapping_arithmetic.h"

namespace lume::script {

inline void SwSet(const Operands& ops) { SetSwitch(ops.value[0], ops.value[1]); }

inline void SwAdd(const Operands& ops) {
  SetSwitch(ops.value[0], WrappingAdd(SwitchValue(ops.value[0]), ops.value[1]));
}

inline void SwSub(const Operands& ops) {
  SetSwitch(ops.value[0], WrappingSub(SwitchValue(ops.value[0]), ops.value[1]));
}

// "=": op 0 multiply, 1 divide, 2 add, 3 subtract, 4 assign; any other op, and a division by
// 0, leave the switch as it is. The watch hears of it in every case.
inline void SwCalc(const Operands& ops) {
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

}  // namespace lume::script
