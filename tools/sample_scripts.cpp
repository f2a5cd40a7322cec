// The sample game's script packages, assembled from the scenario text in sample/: the title
// package "title\title" and the game package that "sin.dat" names; and the game package's unlock
// tables, built from sample/tables.txt with the labels of the game package.
#include <cstdio>

#include "platform/files.h"
#include "script/package.h"
#include "tools/asm_scenario.h"
#include "tools/sample_game.h"
#include "tools/sample_scripts.h"
#include "tools/unlock_tables.h"

namespace lume::tools {
namespace {

std::optional<std::string> ReadSource(const std::string& path) {
  std::optional<std::vector<uint8_t>> text = platform::ReadWholeFile(path);
  if (!text) {
    std::fprintf(stderr, "lume-tool: %s: cannot read\n", path.c_str());
    return std::nullopt;
  }
  return std::string(text->begin(), text->end());
}

// Prints the errors; true when there are none.
bool Clean(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
  return errors.empty();
}

bool WriteTables(SampleWriter& writer, const PackageFiles& game) {
  const std::string path = std::string(LUME_SAMPLE_DIR) + "/tables.txt";
  std::optional<std::string> text = ReadSource(path);
  if (!text) return false;
  const LabelNames labels = LabelNamesOf(game);
  UnlockTablesResult result = BuildUnlockTables(*text, path, &labels);
  if (!Clean(result.errors)) return false;
  return writer.Write("game/game.ev", result.files.ev) && writer.Write("game/game.cg", result.files.cg);
}

}  // namespace

bool WriteSampleScripts(SampleWriter& writer) {
  struct Script {
    const char* source;
    const char* stem;
  };
  const Script scripts[] = {{"title.txt", "title/title"}, {"game.txt", "game/game"}};
  PackageFiles game;
  for (const Script& script : scripts) {
    std::string path = std::string(LUME_SAMPLE_DIR) + "/" + script.source;
    std::optional<std::string> text = ReadSource(path);
    if (!text) return false;
    AsmResult result = AssembleScenario(*text, path);
    if (!Clean(result.errors)) return false;
    for (const char* extension : script::PackageExtensions) {
      if (!writer.Write(std::string(script.stem) + extension, result.files.File(extension))) return false;
    }
    game = std::move(result.files);
  }
  return WriteTables(writer, game);
}

}  // namespace lume::tools
