// The package's debug files and its stem: "sin.dat" read from the game folder, and the label
// (".lbn") and switch (".swn") name tables filled and shown as the debug lists show them. The
// input is a one-byte length and that many bytes of "sin.dat", a little-endian 32-bit length and
// the ".lbn" bytes, then the ".swn" bytes. The stem is one line of at most 259 bytes; the names
// are read within their records, terminated or not.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "app/debug_tools.h"
#include "core/core.h"
#include "save/save.h"
#include "save/system_text_files.h"
#include "script/package.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lume;
  static const std::string folder = fuzz::ScratchFolder("package-names-fuzz");
  core::Shell.ProgramFolder = folder;
  std::span<const uint8_t> input(data, size);
  const std::span<const uint8_t> sinDat = fuzz::Take(input, fuzz::TakeLength(input, 1));
  const std::span<const uint8_t> labelNames = fuzz::Take(input, fuzz::TakeLength(input, 4));
  const std::span<const uint8_t> switchNames = input;

  fuzz::WriteBytes(folder + "sin.dat", sinDat);
  const std::string stem = save::ReadGameStem();
  if (stem != save::ParseGameStem(sinDat)) __builtin_trap();
  if (stem.size() >= script::StemSize || stem.find_first_of(std::string("\r\0", 2)) != std::string::npos) {
    __builtin_trap();
  }

  script::Package.SwitchNames = {};
  script::FillPackageTable(".lbn", labelNames);
  script::FillPackageTable(".swn", switchNames);
  const int32_t switches = app::NamedSwitchCount();
  const int32_t labels = app::NamedLabelCount();
  if (switches < 0 || switches > script::SwitchCount || labels < 0 || labels > script::LabelNameCount) {
    __builtin_trap();
  }
  size_t shown = 0;
  for (int32_t i = 0; i < switches; ++i) shown += app::SwitchName(i).size() + app::SwitchLine(i).size();
  for (int32_t i = 0; i < labels; ++i) shown += app::LabelLine(i).size();
  volatile size_t keep = shown;
  (void)keep;
  return 0;
}
