// `lume-tool asm SRC.txt -o STEM`: scenario text to the five package files.
#include <cstdio>

#include "platform/files.h"
#include "tools/asm_scenario.h"
#include "tools/verbs.h"

namespace lume::tools {

// Expects exactly SRC, "-o" and STEM; the source bytes are viewed as text in place, and the source
// path is passed on so every assembly message names it.
int RunAsm(const std::vector<std::string>& args) {
  if (args.size() != 3 || args[1] != "-o") return UsageError("asm SRC.txt -o STEM");
  std::optional<std::vector<uint8_t>> text = platform::ReadWholeFile(args[0]);
  if (!text) return Failure(args[0], "cannot read");
  AsmResult result = AssembleScenario(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), args[0]);
  // Any assembly error stops here, so no package file is written; every collected message goes to
  // stderr, one a line.
  if (!result.errors.empty()) {
    for (const std::string& error : result.errors) std::fprintf(stderr, "%s\n", error.c_str());
    return ExitFailed;
  }
  std::string failed;
  // On failure `failed` holds the path of the first file that could not be written.
  if (!WritePackageFiles(args[2], result.files, failed)) return Failure(failed, "cannot write");
  return ExitOk;
}

}  // namespace lume::tools
