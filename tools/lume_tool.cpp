// lume-tool: builds games in the runtime's formats. One verb a call; wrong arguments print the
// usage and exit 2, a failure names the file and exits 1.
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

void PrintUsage() {
  std::fputs("usage: lume-tool VERB ARGS...\n", stderr);
  for (const lume::tools::Verb& verb : lume::tools::Verbs()) std::fprintf(stderr, "  %s\n", verb.usage);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage();
    return 2;
  }
  const lume::tools::Verb* verb = FindVerb(argv[1]);
  if (!verb) {
    std::fprintf(stderr, "lume-tool: unknown verb '%s'\n", argv[1]);
    PrintUsage();
    return 2;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  return verb->run(args);
}
