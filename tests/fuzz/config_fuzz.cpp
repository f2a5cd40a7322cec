// The configuration files "data\sys\default.dat" and "data\sys\sys.dat" from outside: the input
// is a little-endian 16-bit length and that many bytes of the defaults, then the player's file
// (none when the input ends before it). Whatever they hold, the game loads them and builds its
// volumes from them, and the values it saves read back the same.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "core/core.h"
#include "save/config_file.h"
#include "save/save.h"
#include "sound/sound.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lume;
  static const std::string folder = fuzz::ScratchFolder("config-fuzz");
  core::Shell.ProgramFolder = folder;
  std::span<const uint8_t> input(data, size);
  const size_t defaultsLength = fuzz::TakeLength(input, 2);
  const bool playerFile = input.size() > defaultsLength;
  fuzz::WriteBytes(folder + "data/sys/default.dat", fuzz::Take(input, defaultsLength));
  if (playerFile) {
    fuzz::WriteBytes(folder + "data/sys/sys.dat", input);
  } else {
    std::filesystem::remove(folder + "data/sys/sys.dat");
  }

  save::System.reset();
  sound::BuildVolumeTable(save::System.ConfigValues);
  save::LoadConfig();
  for (int32_t speaker = -1; speaker < 4; ++speaker) sound::BuildVolumeTable(save::System.ConfigValues, speaker);

  save::ConfigTable again{};
  save::ReadConfigTable(save::WriteConfigTable(save::System.ConfigValues), again);
  if (again != save::System.ConfigValues) __builtin_trap();
  return 0;
}
