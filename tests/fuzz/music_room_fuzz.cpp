// Fuzzes the music room's track file reader. Whatever the bytes, every field of every row must
// end inside its slot: the rows lie next to each other in one object, so a write past one field
// would land in the next, where the sanitizers cannot see it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "screens/music_room.h"

namespace {

lume::screens::TrackTable Table;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lume::screens::ReadTrackTable(std::span<const uint8_t>(data, size), Table);
  for (const lume::screens::TrackRow& row : Table) {
    if (row.Stem.back() != 0 || row.Title.back() != 0 || row.Description.back() != 0) __builtin_trap();
  }
  return 0;
}
