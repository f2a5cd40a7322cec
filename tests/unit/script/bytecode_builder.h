// Bytecode written by hand, for the script tests and benchmarks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lume::script::test {

// Bytecode written by hand: opcodes, Int32s, `ValueOperand`s and Strings.
class Code {
 public:
  Code& Op(uint8_t opcode) { return Byte(opcode); }
  Code& Byte(uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  Code& Int(int32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return *this;
  }
  Code& Value(uint8_t kind, int32_t payload) { return Byte(kind).Int(payload); }
  Code& Imm(int32_t value) { return Value(0, value); }
  Code& Sw(int32_t index) { return Value(1, index); }
  Code& End() { return Value(2, 0); }
  Code& Str(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return Byte(0);
  }
  size_t size() const { return bytes.size(); }
  std::vector<uint8_t> bytes;
};

}  // namespace lume::script::test
