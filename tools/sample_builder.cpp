// `lume-tool sample OUT_DIR`: builds the bundled sample game folder from sample/.
#include <string>

#include "platform/files.h"
#include "tools/sample_game.h"
#include "tools/verbs.h"

namespace lume::tools {

int RunSample(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("sample OUT_DIR");
  SampleWriter writer(args[0]);
  if (!BuildSampleGame(writer)) return Failure(writer.FailedFile(), writer.FailureReason());
  return ExitOk;
}

}  // namespace lume::tools
