// lume-tool: builds games in the runtime's formats. One verb a call; wrong arguments print the
// usage and exit 2, a failure names the file and exits 1. --help (for the tool or a verb) and
// --version print to standard output and exit 0.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/verbs.h"

namespace {

const lume::tools::Verb* FindVerb(const std::string& name) {
  for (const lume::tools::Verb& verb : lume::tools::Verbs()) {
    if (name == verb.name) return &verb;
  }
  return nullptr;
}

void PrintUsage(std::FILE* out) {
  std::fputs("usage: lume-tool VERB ARGS...\n", out);
  for (const lume::tools::Verb& verb : lume::tools::Verbs()) std::fprintf(out, "  %s\n", verb.usage);
  std::fputs("       lume-tool VERB --help | --help | --version\n", out);
}

bool AsksForHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(stderr);
    return lume::tools::ExitUsage;
  }
  const std::string first = argv[1];
  if (AsksForHelp(first)) {
    PrintUsage(stdout);
    return lume::tools::ExitOk;
  }
  if (first == "--version") {
    std::printf("lume-tool %s\n", LUME_VERSION);
    return lume::tools::ExitOk;
  }
  const lume::tools::Verb* verb = FindVerb(first);
  if (!verb) {
    std::fprintf(stderr, "lume-tool: unknown verb '%s'\n", argv[1]);
    PrintUsage(stderr);
    return lume::tools::ExitUsage;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  if (std::any_of(args.begin(), args.end(), AsksForHelp)) {
    std::printf("usage: lume-tool %s\n", verb->usage);
    return lume::tools::ExitOk;
  }
  return verb->run(args);
}
