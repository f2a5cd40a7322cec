// Reading the bytecode at the instruction pointer, and the guarded access to the script's
// tables. Every read stays inside the code image and every table index is checked; the rules
// for what lies outside (all of them never produced by the scenario compiler) are here:
// - an operand that would run past the end of the code image ends the script (the
//   instruction is not executed), as code running off the end does;
// - a jump to an offset outside the code image ends the script the same way;
// - a label number outside 0..65535 rejects the jump: execution goes on after it;
// - a switch index outside 0..511 reads as 0, and a write to it is dropped;
// - a String longer than the buffer it lands in is cut to the buffer (all of it is consumed).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "script/interpreter.h"
#include "script/package.h"

namespace lume::script {

static_assert(std::endian::native == std::endian::little, "the bytecode is read as little-endian words");

// Each reader reads at a cursor `ip` and moves it past what it read; the forms without a
// cursor read at the instruction pointer. (Decoding an instruction works on a local cursor, so
// the offset stays in a register, and stores the instruction pointer once.)

// The code ran (or jumped) off the end of the code image: the script has ended.
inline void RanOffTheEnd(uint32_t& ip) {
  ip = CodeSize;
  Interpreter.EndOfFrame = FrameEnd::Script;
}
inline void RanOffTheEnd() { RanOffTheEnd(Interpreter.Ip); }

inline uint32_t CurrentOffset() { return Interpreter.Ip; }

inline uint8_t ReadByte(uint32_t& ip) {
  if (ip >= CodeSize) [[unlikely]] {
    RanOffTheEnd(ip);
    return 0;
  }
  return Package.Code[ip++];
}
inline uint8_t ReadByte() { return ReadByte(Interpreter.Ip); }

inline int32_t ReadInt32(uint32_t& ip) {
  if (ip > CodeSize - 4) [[unlikely]] {
    RanOffTheEnd(ip);
    return 0;
  }
  int32_t value;
  std::memcpy(&value, &Package.Code[ip], 4);
  ip += 4;
  return value;
}
inline int32_t ReadInt32() { return ReadInt32(Interpreter.Ip); }

// The Int32 at `offset` of the code image, without moving the instruction pointer (lists that
// were skipped over by their instruction's decoding); 0 outside the image.
inline int32_t Int32At(uint32_t offset) {
  if (offset > CodeSize - 4) return 0;
  int32_t value;
  std::memcpy(&value, &Package.Code[offset], 4);
  return value;
}

inline int32_t SwitchValue(int32_t index) {
  return static_cast<uint32_t>(index) < static_cast<uint32_t>(SwitchCount) ? Interpreter.Switches[index] : 0;
}

// Writes a switch and tells the switch watch.
inline void SetSwitch(int32_t index, int32_t value) {
  if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(SwitchCount)) return;
  Interpreter.Switches[index] = value;
  NotifySwitchChanged(index);
}

// A `ValueOperand`: a kind byte, then (kinds 0 to 3) an Int32 payload.
inline int32_t ReadValue(uint32_t& ip) {
  uint8_t kind = ReadByte(ip);
  Interpreter.LastOperandKind = kind;
  if (kind > 3) return -1;
  int32_t payload = ReadInt32(ip);
  if (kind != 1) return payload;
  Interpreter.LastSwitchIndex = payload;
  return SwitchValue(payload);
}
inline int32_t ReadValue() { return ReadValue(Interpreter.Ip); }

// A String: the bytes up to its zero byte, which the cursor moves past. Empty (and the script
// ends) when no zero byte comes before the end of the code image.
inline std::string_view ReadStringView(uint32_t& ip) {
  if (ip >= CodeSize) {
    RanOffTheEnd(ip);
    return {};
  }
  const uint8_t* start = &Package.Code[ip];
  const void* zero = std::memchr(start, 0, CodeSize - ip);
  if (!zero) {
    RanOffTheEnd(ip);
    return {};
  }
  size_t length = static_cast<size_t>(static_cast<const uint8_t*>(zero) - start);
  ip += static_cast<uint32_t>(length) + 1;
  return {reinterpret_cast<const char*>(start), length};
}
inline std::string_view ReadStringView() { return ReadStringView(Interpreter.Ip); }

// Copies `text` into a zero-terminated buffer, cut to fit; returns the length copied.
inline size_t CopyText(std::span<char> buffer, std::string_view text) {
  if (buffer.empty()) return 0;
  size_t length = text.size() < buffer.size() ? text.size() : buffer.size() - 1;
  std::memcpy(buffer.data(), text.data(), length);
  buffer[length] = 0;
  return length;
}

// Reads a String into a buffer of fixed size; returns its length without the zero byte.
inline size_t ReadString(std::span<char> buffer) { return CopyText(buffer, ReadStringView()); }

// Records the offset of the opcode being executed as `RestartOffset`.
inline void MarkRestartOffset() { Interpreter.RestartOffset = static_cast<int32_t>(Interpreter.OpcodeOffset); }

inline void JumpToOffset(int32_t offset) {
  if (offset < 0 || static_cast<uint32_t>(offset) >= CodeSize) {
    RanOffTheEnd();
    return;
  }
  Interpreter.Ip = static_cast<uint32_t>(offset);
}

inline void JumpToLabel(int32_t label) {
  if (static_cast<uint32_t>(label) >= static_cast<uint32_t>(LabelCount)) return;
  JumpToOffset(Package.Labels[label]);
}

}  // namespace lume::script
