// The jumps and the conditional skip.
#pragma once

#include "script/bytecode.h"
#include "script/operands.h"

namespace lume::script {

inline void GotoLabel(const Operands& ops) { JumpToLabel(ops.value[0]); }

inline void Goto(const Operands& ops) { JumpToOffset(ops.value[0]); }

// 0x0C: a true condition skips the next 5 bytes (the jump the scenario compiler puts there),
// whatever they hold.
inline void SkipIf(const Operands& ops) {
  if (!ops.value[0]) return;
  if (Interpreter.Ip > CodeSize - 5) {
    RanOffTheEnd();
    return;
  }
  Interpreter.Ip += 5;
}

}  // namespace lume::script
