/*
 * Builds the exit state as one JSON object on one line: GameMode and TickCounter first, then the
 * fields that the script, save and sound layers append. It then writes the text whole to the given
 * path.
 */
#include "app/state_dump.h"

#include <vector>

#include "app/app.h"
#include "platform/files.h"
#include "save/save.h"
#include "script/script.h"
#include "sound/sound.h"

namespace lume::app {

std::string StateJson() {
  std::string json = "{";
  json += "\"GameMode\":" + std::to_string(core::Shell.GameMode);
  json += ",\"TickCounter\":" + std::to_string(core::Ticks.TickCounter.load());
  // Each layer's text is pasted in as returned, so it must begin with its own comma for the object
  // to stay valid.
  json += script::StateJsonFields();
  json += save::StateJsonFields();
  json += sound::StateJsonFields();
  json += "}\n";
  return json;
}

platform::WriteResult WriteStateFile(const std::string& path) {
  std::string json = StateJson();
  return platform::WriteWholeFile(path, std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

}  // namespace lume::app
