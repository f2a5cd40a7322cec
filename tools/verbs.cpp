/*
 * Holds the table of lume-tool's verbs, each a name, its usage line and the function that runs it,
 * built once on the first call to Verbs. Also holds the two helpers a verb uses to report a usage
 * error or a failed file on stderr, which return the matching exit code.
 */
#include "tools/verbs.h"

#include <cstdio>

namespace lume::tools {

const std::vector<Verb>& Verbs() {
  static const std::vector<Verb> verbs = {
      {"sample", "sample OUT_DIR", RunSample},
      {"asm", "asm SRC.txt -o STEM", RunAsm},
      {"dis", "dis STEM -o OUT.txt", RunDis},
      {"voi", "voi wrap IN.ogg OUT.voi [--pad N] | voi unwrap IN.voi OUT.ogg | voi decode IN.voi OUT.wav", RunVoi},
      {"save", "save FILE [SOURCE.txt | STEM | STEM.swn]", RunSave},
      {"tables", "tables build SRC.txt -o STEM [--package GAME] | tables print STEM [--package GAME]", RunTables},
      {"img", "img encode IN OUT [--seed N | --key N] | img decode IN OUT.png [--key N] | img tic-key FILE", RunImg},
  };
  return verbs;
}

int UsageError(const char* usage) {
  std::fprintf(stderr, "usage: lume-tool %s\n", usage);
  return ExitUsage;
}

int Failure(const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "lume-tool: %s: %s\n", file.c_str(), reason.c_str());
  return ExitFailed;
}

}  // namespace lume::tools
