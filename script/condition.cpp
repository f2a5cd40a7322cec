// `Condition` operands: a run of values ended by a value of kind 2, walked as terms, comparison
// words and connectives, and folded strictly from left to right.
#include <array>

#include "script/bytecode.h"

namespace lume::script {
namespace {

inline constexpr size_t MaxConditionValues = 256;

int32_t Compare(int32_t left, int32_t op, int32_t right) {
  switch (op) {
    case 2: return left == right;
    case 3: return left > right;
    case 4: return left < right;
    case 5: return left >= right;
    case 6: return left <= right;
    case 7: return left != right;
    default: return 0;
  }
}

}  // namespace

int32_t EvaluateConditionValues(std::span<const int32_t> values) {
  // At most one logical value per term (even position) and one connective per odd position.
  std::array<int32_t, MaxConditionValues / 2 + 1> logic;
  std::array<int32_t, MaxConditionValues / 2> connectives;
  size_t logicCount = 0;
  size_t connectiveCount = 0;
  size_t n = values.size() < MaxConditionValues ? values.size() : MaxConditionValues;
  size_t i = 0;
  while (i < n) {
    if (i % 2 == 0) {
      logic[logicCount++] = values[i] != 0;
      ++i;
      continue;
    }
    int32_t word = values[i];
    if (word & 0x10) {
      // A comparison needs its right-hand term; one standing last has none and is ignored.
      if (i + 1 >= n) break;
      logic[logicCount - 1] = Compare(values[i - 1], word & 7, values[i + 1]);
      i += 2;
      continue;
    }
    if (word & 0x08) logic[logicCount - 1] ^= 1;
    connectives[connectiveCount++] = word & 7;
    ++i;
  }
  if (logicCount == 0) return 0;
  int32_t result = logic[0];
  // A connective standing last has no value to join and is ignored.
  for (size_t k = 0; k < connectiveCount && k + 1 < logicCount; ++k) {
    if (connectives[k] == 0) {
      result = result & logic[k + 1];
    } else if (connectives[k] == 1) {
      result = result | logic[k + 1];
    }
  }
  return result;
}

int32_t EvaluateCondition() {
  std::array<int32_t, MaxConditionValues> values;
  size_t count = 0;
  for (;;) {
    int32_t value = ReadValue();
    if (Interpreter.EndOfFrame == FrameEnd::Script) return 0;
    if (Interpreter.LastOperandKind == 2) break;
    // Values past the 256th are read over and left out.
    if (count < values.size()) values[count++] = value;
  }
  return EvaluateConditionValues(std::span(values.data(), count));
}

}  // namespace lume::script
