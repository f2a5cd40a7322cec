// `lume-tool save FILE [NAMES]`: prints FILE as JSON on stdout. A file of 3036668 bytes is a save
// game, of 8400 bytes the slot table, of 40000 bytes the read-message flags; any other size is
// refused. NAMES (scenario text, STEM.swn or a package STEM) names the save game's switches.
#include "tools/save_print.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/trace.h"
#include "save/save.h"
#include "save/save_game.h"
#include "tools/verbs.h"

namespace lume::tools {
namespace {

constexpr const char* SaveUsage = "save FILE [SOURCE.txt | STEM | STEM.swn]";
constexpr size_t SlotTableFileSize = save::SaveSlotCount * sizeof(save::SaveSlotInfo);
constexpr size_t ReadFlagsFileSize = save::MessageFlagCount;

}  // namespace

std::string JsonText(const char* field, size_t size) {
  return platform::JsonQuote(platform::DecodeShiftJis(std::string_view(field, strnlen(field, size))));
}

int RunSave(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return UsageError(SaveUsage);
  const std::string& file = args[0];

  // The names are read first, so that a wrong name source is reported whatever FILE holds.
  SwitchNamesResult named;
  if (args.size() == 2) {
    named = ReadSwitchNames(args[1]);
    if (!named.failedFile.empty()) return Failure(named.failedFile, named.reason);
  }

  // One byte more than the largest kind is enough to tell a file that is too long.
  std::optional<std::vector<uint8_t>> bytes = platform::ReadFilePrefix(file, save::SaveGameFileSize + 1);
  if (!bytes) return Failure(file, "cannot read");
  std::string json;
  if (bytes->size() == save::SaveGameFileSize) {
    json = SaveGameJson(*bytes, args.size() == 2 ? &named.names : nullptr);
  } else if (bytes->size() == SlotTableFileSize) {
    json = SlotTableJson(*bytes);
  } else if (bytes->size() == ReadFlagsFileSize) {
    json = ReadFlagsJson(*bytes);
  } else {
    std::string size = bytes->size() > save::SaveGameFileSize ? "more than " + std::to_string(save::SaveGameFileSize)
                                                              : std::to_string(bytes->size());
    return Failure(file, size + " bytes: not a save game (" + std::to_string(save::SaveGameFileSize) +
                             " bytes), f.dat (" + std::to_string(SlotTableFileSize) + ") or hd.dat (" +
                             std::to_string(ReadFlagsFileSize) + ")");
  }
  if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0) {
    return Failure("stdout", "cannot write");
  }
  return ExitOk;
}

}  // namespace lume::tools
