// `lume-tool asm`'s scenario text: any text assembles or gives its errors. Text that assembles
// must disassemble, and the disassembly must assemble to the same five files.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/asm_scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lume::tools;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  AsmResult assembled = AssembleScenario(text, "fuzz.txt");
  if (!assembled.errors.empty()) {
    for (const std::string& error : assembled.errors) {
      if (error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
    }
    return 0;
  }
  DisResult disassembled = DisassembleScenario(assembled.files);
  if (!disassembled.error.empty()) __builtin_trap();
  AsmResult again = AssembleScenario(disassembled.text, "dis.txt");
  if (!again.errors.empty() || !(again.files == assembled.files)) __builtin_trap();
  return 0;
}
