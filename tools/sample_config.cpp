// The sample game's default configuration, "data\sys\default.dat": what a first start plays
// with until the player confirms the configuration screen.
#include "save/config_file.h"
#include "tools/sample_game.h"

namespace lume::tools {

bool WriteSampleConfig(SampleWriter& writer) {
  save::ConfigTable defaults{};
  defaults[0] = 1;   // message speed
  defaults[1] = 0;   // in a window
  defaults[4] = 7;   // music level
  defaults[6] = 7;   // effects level
  for (int character = 0; character < 12; ++character) defaults[20 + character] = 8;  // voices
  defaults[32] = 1;  // skipping allowed
  defaults[33] = 1;  // every animation cell shown
  return writer.Write("data/sys/default.dat", save::WriteConfigTable(defaults));
}

}  // namespace lume::tools
