// `lume-tool dis` of any package: the input is split into the five files (four little-endian
// 32-bit lengths of ".sw", ".lb", ".lbn" and ".swn" at its start, then those files, and ".sd"
// takes the rest). Whatever the bytes, the disassembler gives text or says why, and
// text it gives assembles to exactly the files it was given.
#include <cstddef>
#include <cstdint>
#include <span>

#include "tests/fuzz/fuzz_files.h"
#include "tools/asm_scenario.h"

namespace {

std::vector<uint8_t> Bytes(std::span<const uint8_t> piece) { return {piece.begin(), piece.end()}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lume;
  std::span<const uint8_t> input(data, size);
  size_t lengths[4];
  for (size_t& length : lengths) length = fuzz::TakeLength(input, 4);
  tools::PackageFiles files;
  files.sw = Bytes(fuzz::Take(input, lengths[0]));
  files.lb = Bytes(fuzz::Take(input, lengths[1]));
  files.lbn = Bytes(fuzz::Take(input, lengths[2]));
  files.swn = Bytes(fuzz::Take(input, lengths[3]));
  files.sd = Bytes(input);
  tools::DisResult result = tools::DisassembleScenario(files);
  if (!result.error.empty()) return 0;
  tools::AsmResult again = tools::AssembleScenario(result.text, "dis.txt");
  if (!again.errors.empty() || !(again.files == files)) __builtin_trap();
  return 0;
}
