// The opcode table: for every opcode its byte, its mnemonic, its operands in bytecode order and
// the function that decodes the operands and executes it. The interpreter dispatches through it,
// and the scenario assembler and disassembler take mnemonics and operands from it. Every byte
// not listed is a one-byte no-operation.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace lume::script {

// Operand kinds, one character each in `OpcodeInfo::operands`. Int32 operands come in four
// roles (plain, switch index, label number, script offset) that read alike and are written
// differently in scenario text.
namespace operand {
inline constexpr char Byte = 'B';
inline constexpr char Int = 'I';
inline constexpr char Switch = 'W';
inline constexpr char Label = 'L';
inline constexpr char Offset = 'O';
inline constexpr char Value = 'V';
inline constexpr char String = 'S';
inline constexpr char Condition = 'C';
// Int32 count n, then n Int32 label numbers.
inline constexpr char LabelList = 'G';
// Int32 count n, then n Int32 switch indices.
inline constexpr char SwitchList = 'X';
// Byte count n, then n Int32 label numbers, then n Strings (the choice items).
inline constexpr char Choice = 'H';
// Byte count n, then n Strings: the lines of a message. The instruction reads the count; the
// message step reads the lines page by page.
inline constexpr char MessageLines = 'M';
}  // namespace operand

struct OpcodeInfo {
  uint8_t code;
  const char* name;
  const char* operands;
  // What of the instruction's effect is built elsewhere (and by which issue), null when all of
  // it is built with the interpreter. Until then the instruction decodes its operands exactly,
  // ends the frame when it always does, and has no other effect.
  const char* pending;
  // Decodes and executes the instruction; its argument is the offset after the opcode byte.
  void (*execute)(uint32_t);
};

// The listed opcodes, in byte order.
std::span<const OpcodeInfo> Opcodes();
// The entry of a byte; null for a byte that is a one-byte no-operation.
const OpcodeInfo* FindOpcode(uint8_t code);
// The entry of a mnemonic; null when there is none.
const OpcodeInfo* FindOpcode(std::string_view name);
// For every byte, the function that decodes and executes the instruction whose opcode byte has
// just been read (a one-byte no-operation for bytes that are no instruction).
extern const std::array<void (*)(uint32_t), 256> OpcodeDispatch;

// `next` is the offset of the byte after the opcode byte.
inline void ExecuteOpcode(uint8_t code, uint32_t next) { OpcodeDispatch[code](next); }

}  // namespace lume::script
