// `lume-tool dis STEM -o OUT.txt`: a package back to scenario text.
#include "platform/files.h"
#include "tools/asm_scenario.h"
#include "tools/verbs.h"

namespace lume::tools {

int RunDis(const std::vector<std::string>& args) {
  if (args.size() != 3 || args[1] != "-o") return UsageError("dis STEM -o OUT.txt");
  // A missing file of a package reads as empty, as the runtime reads it; a stem without any is
  // a mistyped name, not an empty package.
  if (!AnyPackageFile(args[0])) return Failure(args[0], "no package files (.sd, .sw, .lb, .lbn, .swn) with this stem");
  DisResult result = DisassembleScenario(ReadPackageFiles(args[0]));
  if (!result.error.empty()) return Failure(args[0], result.error);
  auto bytes = std::span(reinterpret_cast<const uint8_t*>(result.text.data()), result.text.size());
  if (!platform::WriteWholeFile(args[2], bytes)) return Failure(args[2], "cannot write");
  return ExitOk;
}

}  // namespace lume::tools
