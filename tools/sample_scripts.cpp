// The sample game's script packages, assembled from the scenario text in sample/: the title
// package "title\title" and the game package that "sin.dat" names.
#include <cstdio>

#include "platform/files.h"
#include "script/package.h"
#include "tools/asm_scenario.h"
#include "tools/sample_game.h"
#include "tools/sample_scripts.h"

namespace lume::tools {

bool WriteSampleScripts(SampleWriter& writer) {
  struct Script {
    const char* source;
    const char* stem;
  };
  const Script scripts[] = {{"title.txt", "title/title"}, {"game.txt", "game/game"}};
  for (const Script& script : scripts) {
    std::string path = std::string(LUME_SAMPLE_DIR) + "/" + script.source;
    std::optional<std::vector<uint8_t>> text = platform::ReadWholeFile(path);
    if (!text) {
      std::fprintf(stderr, "lume-tool: %s: cannot read\n", path.c_str());
      return false;
    }
    AsmResult result = AssembleScenario(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), path);
    for (const std::string& error : result.errors) std::fprintf(stderr, "%s\n", error.c_str());
    if (!result.errors.empty()) return false;
    for (const char* extension : script::PackageExtensions) {
      if (!writer.Write(std::string(script.stem) + extension, result.files.File(extension))) return false;
    }
  }
  return true;
}

}  // namespace lume::tools
