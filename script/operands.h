// Decoding an instruction's operands, in bytecode order, from its operand kinds. Each opcode's
// decoder is generated from the kinds written in the opcode table, so instruction handlers
// receive their operands decoded and never read the bytecode themselves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "script/bytecode.h"
#include "script/condition.h"
#include "script/opcode_table.h"

namespace lume::script {

struct Operands {
  // Byte, Int32 (every role), `ValueOperand` and `Condition` operands and list counts, in order.
  std::array<int32_t, 12> value;
  std::array<std::string_view, 2> text;
  // Lists: the count as read (a negative count is an empty list) and the offset of the first
  // Int32 entry; for a choice also the offset of its first item text.
  int32_t count;
  uint32_t listAt;
  uint32_t textsAt;
};

using Handler = void (*)(const Operands&);

// Operand kinds as a template argument: Op<"WV", ...>.
template <size_t N>
struct KindList {
  char text[N]{};
  constexpr KindList(const char (&kinds)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = kinds[i];
  }
  static constexpr size_t size = N - 1;
};

// Moves the cursor over `count` Int32 entries; the list's start is returned.
inline uint32_t SkipInt32List(uint32_t& ip, int64_t count) {
  uint32_t at = ip;
  if (ip > CodeSize || static_cast<uint64_t>(count) * 4 > CodeSize - ip) {
    RanOffTheEnd(ip);
    return at;
  }
  ip += static_cast<uint32_t>(count * 4);
  return at;
}

template <char Kind>
inline void DecodeOperand(Operands& ops, uint32_t& ip, int& v, int& t) {
  if constexpr (Kind == operand::Byte || Kind == operand::MessageLines) {
    ops.value[v++] = ReadByte(ip);
  } else if constexpr (Kind == operand::Int || Kind == operand::Switch || Kind == operand::Label ||
                       Kind == operand::Offset) {
    ops.value[v++] = ReadInt32(ip);
  } else if constexpr (Kind == operand::Value) {
    ops.value[v++] = ReadValue(ip);
  } else if constexpr (Kind == operand::Condition) {
    ops.value[v++] = EvaluateCondition(ip);
  } else if constexpr (Kind == operand::String) {
    ops.text[t++] = ReadStringView(ip);
  } else if constexpr (Kind == operand::LabelList || Kind == operand::SwitchList) {
    ops.count = ReadInt32(ip);
    ops.listAt = SkipInt32List(ip, ops.count > 0 ? ops.count : 0);
  } else if constexpr (Kind == operand::Choice) {
    ops.count = ReadByte(ip);
    ops.listAt = SkipInt32List(ip, ops.count);
    ops.textsAt = ip;
    for (int32_t i = 0; i < ops.count; ++i) ReadStringView(ip);
  } else {
    static_assert(Kind == 0, "unknown operand kind");
  }
}

// Decodes the operands that follow the opcode byte (from `ip`, the offset after it), moves the
// instruction pointer past them, then runs the handler unless the code ran off the end while
// decoding. An instruction that always ends the frame ends it after its handler.
template <KindList Kinds, Handler Run, bool EndsFrame>
void Execute(uint32_t ip) {
  Operands ops;
  [&]<size_t... I>(std::index_sequence<I...>) {
    [[maybe_unused]] int v = 0;
    [[maybe_unused]] int t = 0;
    (DecodeOperand<Kinds.text[I]>(ops, ip, v, t), ...);
  }(std::make_index_sequence<Kinds.size>{});
  Interpreter.Ip = ip;
  // Running off the end leaves the cursor at the end of the image; only then can it have happened.
  if (ip >= CodeSize && Interpreter.EndOfFrame != FrameEnd::None) return;
  Run(ops);
  if constexpr (EndsFrame) {
    if (Interpreter.EndOfFrame == FrameEnd::None) Interpreter.EndOfFrame = FrameEnd::Frame;
  }
}

}  // namespace lume::script
