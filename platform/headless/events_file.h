// The events file of the headless runner: one event a line, `TICK VERB ARGS`, `#` comments.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace lume::platform {

struct ScriptedEvent {
  enum class Kind {
    Message,       // deliver `message`
    MoveCursor,    // x, y
    QueueAnswer,   // answer
    QueueMenu,     // number (0 = none)
    MenuBar,       // number: a command chosen from the window's menu bar
    QueueDialog,   // text: "select N", "press ID N", "text …", "ok", "cancel"
    QueueSaveFile, // text: a path, or empty for cancel
    Late,          // number: ticks that pass before this tick's logic step
  };
  Kind kind = Kind::Message;
  Message message;
  int32_t x = 0;
  int32_t y = 0;
  BoxAnswer answer = BoxAnswer::Ok;
  int32_t number = 0;
  std::string text;
};

struct EventsParseResult {
  std::map<uint32_t, std::vector<ScriptedEvent>> byTick;
  // The seed of the game's random numbers ("seed N"): a recording names the one its window used.
  std::optional<uint32_t> seed;
  std::string error;  // "FILE:LINE: reason" when the file is malformed
};

// The largest events file read (hours of recorded play are a few megabytes).
inline constexpr uint64_t EventsFileLimit = 16u << 20;

EventsParseResult ParseEvents(const std::string& text, const std::string& fileName);

}  // namespace lume::platform
