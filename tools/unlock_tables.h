// The unlock tables as text (docs/unlock_tables.md): `lume-tool tables build` turns an author's
// description of the event and CG records into the ".ev" and ".cg" files a game ships, and
// `lume-tool tables print` turns the files back into that text. A scene's start is written as
// the name of a label of the game package, looked up as the assembler placed it.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "save/save.h"
#include "tools/asm_scenario.h"

namespace lume::tools {

// The sizes of the two files, and the places of a category's page in the CG gallery.
inline constexpr size_t EventFileSize = save::GlobalFlagCount + save::EventCount * sizeof(save::EventRecord);
inline constexpr size_t CgFileSize = save::CgCount * sizeof(save::CgRecord);
inline constexpr int32_t PageSlotCount = 12;

// The named labels of a game package: where each name points in the code, and the name that a
// place of the code goes by (that of the lowest-numbered label there).
struct LabelNames {
  std::map<std::string, int32_t> offsets;
  std::map<int32_t, std::string> names;
};

// The names of the labels in the package's label table (".lb") and label names (".lbn"), read
// as the disassembler reads them. A name given twice keeps its lowest-numbered label.
LabelNames LabelNamesOf(const PackageFiles& files);

struct UnlockTableFiles {
  std::vector<uint8_t> ev;  // the ten global flags, then the 512 event records
  std::vector<uint8_t> cg;  // the 512 CG records
};

struct UnlockTablesResult {
  UnlockTableFiles files;
  // "FILE:LINE:COLUMN: message", in the order found; empty when the text was turned into files.
  std::vector<std::string> errors;
};

// The files the text describes; `labels` null when no package was given (a start is then an
// offset). Every record the text leaves out is not in use (category -1), and no record holds a
// snapshot yet.
UnlockTablesResult BuildUnlockTables(std::string_view text, const std::string& fileName, const LabelNames* labels);

struct UnlockTablesText {
  std::string text;
  // Set when the files hold a record the text cannot describe (the text is then not made).
  std::string error;
};

// The text of the two files, which `BuildUnlockTables` turns back into them but for the
// snapshots the game records. Starts go by their label's name when `labels` names them.
UnlockTablesText PrintUnlockTables(std::span<const uint8_t> ev, std::span<const uint8_t> cg, const LabelNames* labels);

}  // namespace lume::tools
