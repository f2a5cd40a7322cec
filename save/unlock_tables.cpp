// The unlock tables under the game's stem: stem + ".ev" holds the ten global flags and then the
// event table, stem + ".cg" the CG table. The stem is read from "sin.dat" at every access, so a
// stem changed while the game runs reads and writes the files of the new one.
#include <vector>

#include "platform/files.h"
#include "save/save.h"
#include "save/system_file_io.h"
#include "save/table_image.h"

namespace lume::save {
namespace {

constexpr size_t EventFileSize = sizeof System.GlobalFlags + sizeof System.EventTable;

std::vector<uint8_t> EventFileImage() {
  std::vector<uint8_t> bytes;
  bytes.reserve(EventFileSize);
  for (std::span<const uint8_t> part : {ImageBytes(System.GlobalFlags), ImageBytes(System.EventTable)}) {
    bytes.insert(bytes.end(), part.begin(), part.end());
  }
  return bytes;
}

// A short file fills the flags and then as much of the event table as it holds.
void FillEventFile(std::span<const uint8_t> bytes) {
  size_t used = FillImage(ImageBytes(System.GlobalFlags), bytes);
  FillImage(ImageBytes(System.EventTable), bytes.subspan(used));
}

void ReadEventFile(const std::string& name) {
  std::vector<uint8_t> bytes(EventFileSize);
  if (std::optional<size_t> got = ReadSystemFile(name, bytes)) {
    FillEventFile(std::span(bytes.data(), *got));
  } else {
    CreateSystemFile(name);
  }
}

void ReadCgFile(const std::string& name) {
  if (!ReadSystemFile(name, ImageBytes(System.CgTable))) CreateSystemFile(name);
}

}  // namespace

// The stem names files that are written: one that leaves the game folder names none (the game
// package load has shown the box that names it).
void LoadUnlockTables() {
  std::string stem = ReadGameStem();
  if (!platform::StaysInsideFolder(stem)) return;
  ReadEventFile(stem + ".ev");
  ReadCgFile(stem + ".cg");
}

void SaveUnlockTables() {
  std::string stem = ReadGameStem();
  if (!platform::StaysInsideFolder(stem)) return;
  WriteSystemFile(stem + ".ev", EventFileImage());
  WriteSystemFile(stem + ".cg", ImageBytes(System.CgTable));
}

}  // namespace lume::save
