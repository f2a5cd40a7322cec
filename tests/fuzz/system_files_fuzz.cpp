// The system files from outside, as the game loads them at start: the read flags
// ("data\sys\hd.dat"), the slot table ("data\sys\f.dat"), the unlock tables (the package stem's
// ".ev" and ".cg") and the music room's "bgm_path.dat" and "bgm_type.dat". The input is each
// file in that order as a little-endian 32-bit length and its bytes; a file the input does not
// reach is missing. Whatever they hold, the tables load and the lookups on them stay inside.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>

#include "core/core.h"
#include "save/save.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lume;
  static const std::string folder = [] {
    std::string made = fuzz::ScratchFolder("system-files-fuzz");
    const char stem[] = "game";
    fuzz::WriteBytes(made + "sin.dat", std::span(reinterpret_cast<const uint8_t*>(stem), sizeof stem - 1));
    return made;
  }();
  core::Shell.ProgramFolder = folder;
  std::span<const uint8_t> input(data, size);
  for (const char* name : {"data/sys/hd.dat", "data/sys/f.dat", "game.ev", "game.cg", "bgm_path.dat", "bgm_type.dat"}) {
    if (input.size() < 4) {
      std::filesystem::remove(folder + name);
      continue;
    }
    fuzz::WriteBytes(folder + name, fuzz::Take(input, fuzz::TakeLength(input, 4)));
  }

  save::System.reset();
  save::LoadReadFlags();
  save::LoadSlotTable();
  save::LoadUnlockTables();
  save::LoadMusicFileInfo();
  if (save::System.MusicPath.back() != 0 || save::System.MusicType.back() != 0) __builtin_trap();
  for (int32_t category = -1; category <= save::CategoryCount; ++category) {
    const int32_t record = save::FindExtraRecord(category);
    if (record < -1 || record >= save::EventCount) __builtin_trap();
  }
  volatile size_t shown = save::StateJsonFields().size();
  (void)shown;
  save::UnlockAllRecords();
  return 0;
}
