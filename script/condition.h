// `Condition` operands: a run of values ended by a value of kind 2, walked as terms, comparison
// words and connectives, and folded strictly from left to right. The values are folded as they
// are read: an item's logical value (a term, replaced by the comparisons that follow it, and
// inverted by the connective after it) joins the result when the connective after it is seen.
#pragma once

#include <span>

#include "script/bytecode.h"

namespace lume::script {
namespace condition {

inline constexpr size_t MaxValues = 256;

inline int32_t Compare(int32_t left, int32_t op, int32_t right) {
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

inline int32_t Join(int32_t connective, int32_t left, int32_t right) {
  if (connective == 0) return left & right;
  if (connective == 1) return left | right;
  return left;
}

class Fold {
 public:
  void Add(int32_t value) {
    if (count_ == MaxValues) return;  // values past the 256th are left out
    bool term = count_++ % 2 == 0;
    if (term) {
      if (comparing_) {
        current_ = Compare(left_, comparison_, value);
        comparing_ = false;
      } else {
        current_ = value != 0;
        itemOpen_ = true;
      }
      left_ = value;
      return;
    }
    if (value & 0x10) {
      comparing_ = true;
      comparison_ = value & 7;
      return;
    }
    if (value & 0x08) current_ ^= 1;
    FoldItem();
    connective_ = value & 7;
  }

  // A comparison or connective standing last, without the value after it, is ignored.
  int32_t Result() {
    if (itemOpen_) FoldItem();
    return result_;
  }

 private:
  void FoldItem() {
    if (!itemOpen_) return;
    result_ = folded_ ? Join(connective_, result_, current_) : current_;
    folded_ = true;
    itemOpen_ = false;
  }

  size_t count_ = 0;
  int32_t left_ = 0;
  int32_t current_ = 0;
  int32_t comparison_ = 0;
  int32_t connective_ = 0;
  int32_t result_ = 0;
  bool comparing_ = false;
  bool itemOpen_ = false;
  bool folded_ = false;
};

}  // namespace condition

// The value of a condition made of the values read before its terminator.
inline int32_t EvaluateConditionValues(std::span<const int32_t> values) {
  condition::Fold fold;
  for (int32_t value : values) fold.Add(value);
  return fold.Result();
}

// Reads a `Condition` at the cursor and evaluates it: 0 or 1.
inline int32_t EvaluateCondition(uint32_t& ip) {
  condition::Fold fold;
  for (;;) {
    int32_t value = ReadValue(ip);
    if (Interpreter.EndOfFrame == FrameEnd::Script) return 0;
    if (Interpreter.LastOperandKind == 2) break;
    fold.Add(value);
  }
  return fold.Result();
}

inline int32_t EvaluateCondition() { return EvaluateCondition(Interpreter.Ip); }

}  // namespace lume::script
